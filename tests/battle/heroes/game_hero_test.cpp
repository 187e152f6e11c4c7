/*
 * Exercises the hero apart from most of its spells: the cooldown, health and the hearts that show
 * it, the shake after a hit, and the region that decides when a spell may be cast. Both sides have
 * the same hero, and the tests change health directly instead of waiting for units to leak, except
 * where a leak is the point. Results are collected through OnGameEnded, so an end announced twice
 * would show.
 */
#include "battle/heroes/game_hero.h"

#include "battle/field/field_layout.h"
#include "battle/heroes/hero_health.h"
#include "battle/heroes/hero_region_detector.h"
#include "core/time.h"
#include "hero_test.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/canvases_controller.h"

namespace {

// Counts the hearts as displayed rather than reading Health, since the display may lag behind the
// value.
int HeartsOf(GameHero& hero) { return hero.FindInChildren<HeroHealth>()->CountFullHearts(); }

TEST_F(HeroTest, TheSpellWaitsForItsCooldownWhichStandsStillInAFreeze) {
  StartWith(HeroType::SHAMAN);
  const float cooldown = MyHero().CurrentHero->GetCooldown();
  const int mana = Game::Player->Energy;
  Tap("spell");
  EXPECT_EQ(Game::Player->Energy, mana);

  Game::FreezeTheGame();
  // The freeze lasts longer than the whole cooldown, so a timer that kept running would have made
  // the spell ready.
  Wait(cooldown + 1);
  EXPECT_FALSE(MyHero().AbilityReady());
  EXPECT_FALSE(FindVisible("spell_ready"));
  Game::UnfreezeTheGame();
  WaitForSpell();
  EXPECT_TRUE(FindVisible("spell_ready"));

  TutorialController::CanUseHeroSpell = false;
  Tap("spell");
  EXPECT_TRUE(MyHero().AbilityReady());
  TutorialController::CanUseHeroSpell = true;
  Tap("player/hero");
  // The tap refused by the tutorial did not spend the spell, so this one casts it at once. The
  // mana gained is the attribute without its fraction.
  EXPECT_EQ(Game::Player->Energy, mana + Truncate(Attribute(1)));
  Wait(cooldown - 1);
  EXPECT_FALSE(MyHero().AbilityReady());
  Wait(1.1f);
  EXPECT_TRUE(MyHero().AbilityReady());
}

// At 16 frames a second every step is exact, so whole seconds count down to exactly 0.
TEST_F(HeroTest, CountdownsThatLandOnZeroEnd) {
  options.framesPerSecond = 16;
  // The match has to begin again for the new frame rate to take effect.
  Restart();
  StartReady(HeroType::GENIE);
  // Both durations must be whole numbers of frames. Otherwise the countdowns would step past 0 and
  // the test would pass without meeting the case it is for.
  ASSERT_EQ(std::fmod(MyHero().CurrentHero->GetCooldown(), Time::Delta()), 0);
  ASSERT_EQ(std::fmod(Attribute(3), Time::Delta()), 0);

  MyHero().UseGenieSpell(GameHero::kDamageWish);
  ASSERT_GT(MyHero().GenieCardsDamageAmplify, 0);
  WaitForSpell();
  EXPECT_EQ(MyHero().GenieCardsDamageAmplify, 0);
}

TEST_F(HeroTest, LeaksCostHeartsAndTheLastOneEndsTheMatch) {
  StartWith(HeroType::QUEEN);
  std::vector<bool> results;
  Game::OnGameEnded.Connect(MyHero(), [&results](bool isWin) { results.push_back(isWin); });

  TheirHero().IsInvincible = true;
  TheirHero().MinusHealth(1);
  TheirHero().IsInvincible = false;
  Game::FreezeTheGame();
  TheirHero().MinusHealth(1);
  Game::UnfreezeTheGame();
  // Neither hit counted, the first because of the invincibility and the second because of the
  // freeze.
  EXPECT_EQ(TheirHero().Health, 3);

  TheirHero().MinusHealth(2);
  EXPECT_EQ(HeartsOf(TheirHero()), 1);
  EXPECT_THAT(results, testing::IsEmpty());
  // Takes 2 from the 1 that is left: the health stops at 0 and a single win is announced.
  TheirHero().MinusHealth(2);
  EXPECT_EQ(TheirHero().Health, 0);
  EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(HeroTest, APartnerWhoFallsLosesTheMatchOnce) {
  StartWith(HeroType::QUEEN, GameModeType::PVE);
  std::vector<bool> results;
  Game::OnGameEnded.Connect(MyHero(), [&results](bool isWin) { results.push_back(isWin); });
  // With one point left, the first monster to reach the end of the road is enough.
  TheirHero().Health = 1;
  Spawn(Theirs());
  ASSERT_TRUE(WaitUntil([&results] { return !results.empty(); }, 60));
  Wait(1);
  EXPECT_THAT(results, testing::ElementsAre(false));
}

TEST_F(HeroTest, AHitShakesOnlyTheViewAndOnlyForThePlayer) {
  StartWith(HeroType::QUEEN);
  const Cell& cell = CellAt(Mine(), 0);
  const Vec2 inWorld = cell.WorldPosition();
  const Vec2 onScreen = cell.CanvasPosition();

  TheirHero().MinusHealth(1);
  Frames(2);
  EXPECT_EQ(cell.CanvasPosition(), onScreen);

  MyHero().MinusHealth(1);
  // The shake is visible 0.3 seconds after the hit and over by 0.5. The world position must hold
  // throughout, because the shake belongs to the view.
  Wait(0.3f);
  EXPECT_NE(cell.CanvasPosition(), onScreen);
  EXPECT_EQ(cell.WorldPosition(), inWorld);
  Wait(0.2f);
  EXPECT_EQ(cell.CanvasPosition(), onScreen);
}

TEST_F(HeroTest, HealingLightsHeartsInTurnAndStopsAtTheLast) {
  StartWith(HeroType::QUEEN);
  MyHero().MinusHealth(2);
  MyHero().PlusHealth(9);
  EXPECT_EQ(MyHero().Health, Hero::kMaxHealth);
  // The health jumps from 1 to the maximum at once, but the hearts follow one by one: two are lit
  // now and the third within a second.
  EXPECT_EQ(HeartsOf(MyHero()), 2);
  Wait(1);
  EXPECT_EQ(HeartsOf(MyHero()), 3);
}

TEST_F(HeroTest, ARegionAnswersByChanceForUnitsInsideAndOnceForItsLine) {
  StartWith(HeroType::QUEEN);
  const Handle<Monster> monster = Stand(Mine(), 0.4f);
  const Vec2 place = monster->WorldPosition();
  // Measured from the monster's place, the region covers 1 to 3 and its line is a narrow strip
  // around 2.6. The moves to 0, 1.5 and 2.6 therefore land outside, inside but off the line, and
  // on the line.
  auto& region =
      Mine().Add<HeroRegionDetector>(RegionLayout{place + Vec2(2, 0), {2, 1}, place + Vec2(2.6f, 0), {0.1f, 1}});
  const auto moveBy = [&](float x) {
    monster->SetWorldPosition(place + Vec2(x, 0));
    Frames(2);
  };

  moveBy(0);
  EXPECT_FALSE(region.CanCastSpell(100));
  moveBy(1.5f);
  EXPECT_TRUE(region.CanCastSpell(100));
  EXPECT_FALSE(region.CanCastSpell(0));
  moveBy(2.6f);
  // On the line the answer is yes even at a chance of 0, but one time only; the second call falls
  // back to the chance.
  EXPECT_TRUE(region.CanCastSpell(0));
  EXPECT_FALSE(region.CanCastSpell(0));
  monster->InstaKill();
  Frames(2);
  EXPECT_FALSE(region.CanCastSpell(100));
}

}  // namespace
