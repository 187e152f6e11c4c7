/*
 * Casts each hero's spell at units and cards set out by hand and checks whom it touches, how
 * strongly and for how long. Strengths and durations are read through Attribute from the hero's
 * own data, so the expectations follow the balance. StartReady waits out the first cooldown, and
 * units are placed after it so that they do not walk off meanwhile. Timed effects are checked
 * shortly before and shortly after the moment they should change.
 */
#include "battle/deck_manager.h"
#include "battle/heroes/viking_axe.h"
#include "hero_test.h"

namespace {

using SpellsTest = HeroTest;

TEST_F(SpellsTest, TheQueenFreezesHerOwnSideForAWhile) {
  StartReady(HeroType::QUEEN);
  const Handle<Monster> mine = Spawn(Mine());
  const Handle<Monster> theirs = Spawn(Theirs());
  Wait(0.5f);
  MyHero().CastSpell();
  const Vec2 frozenAt = mine->LocalPosition();
  const Vec2 theirsAt = theirs->LocalPosition();

  // Stops 0.2 seconds before the freeze ends, and the next wait goes 0.2 past it, so the end is
  // pinned down from both sides.
  Wait(Attribute(0) - 0.2f);
  EXPECT_EQ(mine->LocalPosition(), frozenAt);
  EXPECT_NE(theirs->LocalPosition(), theirsAt);
  EXPECT_TRUE(MyHero().AbilityActive);
  Wait(0.4f);
  EXPECT_NE(mine->LocalPosition(), frozenAt);
  EXPECT_FALSE(MyHero().AbilityActive);
}

TEST_F(SpellsTest, TheKingHastensOnlyTheOpponentsWave) {
  StartReady(HeroType::KING);
  const Handle<Monster> mine = Stand(Mine(), 0.3f);
  const Handle<Monster> theirs = Stand(Theirs(), 0.3f);
  // The opponent casts, so the opponent of the caster is the player, and the player's monster is
  // the one that speeds up.
  TheirHero().CastSpell();
  EXPECT_GT(mine->Movement.SpeedIncrease, 0);
  EXPECT_EQ(theirs->Movement.SpeedIncrease, 0);
}

TEST_F(SpellsTest, TheKingDrainsEveryUnitOfBothWavesThoughSomeDieOfIt) {
  StartReady(HeroType::KING, GameModeType::PVE);
  // These two have 1 health and die while the spell is still going through the waves. The healthy
  // ones must be reached nevertheless, none skipped because others left.
  const std::array dying{Stand(Mine(), 0.1f), Stand(Mine(), 0.2f)};
  const std::array healthy{Stand(Mine(), 0.3f), Stand(Theirs(), 0.3f)};
  for (const Handle<Monster> monster : dying) monster->Health = 1;
  MyHero().CastSpell();

  for (const Handle<Monster> monster : dying) EXPECT_FALSE(IsAlive(monster));
  for (const Handle<Monster> monster : healthy) {
    EXPECT_LT(monster->Health, monster->MaxHealth);
    EXPECT_GT(monster->Movement.SpeedDecrease, 0);
  }
}

TEST_F(SpellsTest, TheExploderKillsMonstersAndWoundsBossesWhenTheFuseHasBurnt) {
  StartReady(HeroType::EXPLODER);
  const Handle<Monster> monster = Stand(Mine(), 0.3f);
  const Handle<Monster> shielded = Stand(Mine(), 0.5f);
  const Handle<Monster> theirs = Stand(Theirs(), 0.3f);
  const Handle<Boss> boss = StandBoss(Mine(), 10000);
  shielded->IsInvulnerable = true;
  MyHero().CastSpell();

  // The fuse burns out between 0.7 and 0.9 seconds after the cast.
  Wait(0.7f);
  EXPECT_TRUE(IsAlive(monster));
  Wait(0.2f);
  EXPECT_FALSE(IsAlive(monster));
  EXPECT_TRUE(IsAlive(shielded));
  EXPECT_TRUE(IsAlive(theirs));
  // The attribute is a percentage of the boss's health, and one per cent of 10000 is 100.
  EXPECT_FLOAT_EQ(boss->Health, 10000 - 100 * Attribute(0));
}

TEST_F(SpellsTest, TheDruidHeals) {
  StartReady(HeroType::DRUID);
  MyHero().MinusHealth(2);
  MyHero().CastSpell();
  EXPECT_EQ(MyHero().Health, 4);
}

TEST_F(SpellsTest, TheWerewolfToughensTheOpponentsMonsters) {
  StartReady(HeroType::WEREWOLF);
  const Handle<Monster> mine = Stand(Mine(), 0.3f);
  const Handle<Monster> theirs = Stand(Theirs(), 0.3f, 200);
  const Handle<Boss> boss = StandBoss(Theirs(), 1000);
  theirs->Health = 10;
  MyHero().CastSpell();

  EXPECT_TRUE(theirs->IsWerewolf);
  // The result is a percentage of the maximum of 200, so one per cent is 2. The 10 health left
  // before the cast plays no part in it.
  EXPECT_FLOAT_EQ(theirs->Health, 2 * Attribute(0));
  EXPECT_FALSE(mine->IsWerewolf);
  EXPECT_EQ(boss->Health, 1000);
}

TEST_F(SpellsTest, TheWerewolfSendsHisOwnMonstersBackOutsidePvp) {
  StartReady(HeroType::WEREWOLF, GameModeType::PVE);
  const Handle<Monster> monster = Spawn(Mine(), 200);
  Wait(2);
  // Remembers how far the monster has come from the spawn point. Being closer a second after the
  // cast means it turned back.
  const float walked = glm::distance(monster->LocalPosition(), Mine().SpawnPoint());
  MyHero().CastSpell();
  Wait(1);

  EXPECT_TRUE(monster->IsWerewolf);
  EXPECT_EQ(monster->Health, 200);
  EXPECT_LT(glm::distance(monster->LocalPosition(), Mine().SpawnPoint()), walked);
}

TEST_F(SpellsTest, TheBerserksRageEndsOnTimeEvenInAFreeze) {
  StartReady(HeroType::BERSERK);
  MyHero().CastSpell();
  // The freeze stops the match but not the rage, whose timer must run out at its usual time.
  Game::FreezeTheGame();
  Wait(Attribute(1) - 0.2f);
  EXPECT_EQ(MyHero().CardsDamageAmplify, Attribute(0));
  Wait(0.4f);
  EXPECT_EQ(MyHero().CardsDamageAmplify, 0);
}

TEST_F(SpellsTest, TheVikingThrowsOneAxeAtEachOfAFewUnits) {
  StartReady(HeroType::VIKING);
  const int axes = Truncate(Attribute(1));
  std::vector<Handle<WaveUnit>> monsters;
  // Two monsters more than there are axes, so the limit shows as exactly two survivors.
  for (int i = 0; i < axes + 2; ++i) monsters.push_back(Stand(Mine(), 0.1f * static_cast<float>(i + 1)));
  MyHero().CastSpell();

  // The axes need time to fly: nobody has died at 0.5 seconds, and each target has by 1.3.
  Wait(0.5f);
  EXPECT_EQ(std::ranges::count_if(monsters, IsAlive), axes + 2);
  Wait(0.8f);
  EXPECT_EQ(std::ranges::count_if(monsters, IsAlive), 2);
  Wait(1);
  EXPECT_FALSE(MyHero().FindInChildren<VikingAxe>()->IsActive());
}

TEST_F(SpellsTest, AnAxeWoundsABossAndSparesTheNextLifeOfAMonsterThatHasGone) {
  StartReady(HeroType::VIKING);
  const Handle<Monster> gone = Stand(Mine(), 0.3f);
  const Handle<Boss> boss = StandBoss(Mine(), 10000);
  // A bare pointer, kept just to compare addresses after the unit has been destroyed.
  const Monster* const body = gone.Get();
  MyHero().CastSpell();
  gone->InstaKill();
  gone->DestroyUnit();
  Frames();
  const Handle<Monster> reborn = Stand(Mine(), 0.3f);
  // The test means something only if the same object is used again. The axe was aimed at its
  // former life and must not strike the new monster merely because the address matches.
  ASSERT_EQ(reborn.Get(), body);

  Wait(1.3f);
  EXPECT_TRUE(IsAlive(reborn));
  EXPECT_FLOAT_EQ(boss->Health, 10000 - 100 * Attribute(0));
}

// The spells that treat an opponent's cards and a partner's differently.
class CardSpellsTest : public HeroTest, public testing::WithParamInterface<GameModeType> {
 protected:
  static bool IsPartner() { return GetParam() == GameModeType::PVE; }
};

TEST_P(CardSpellsTest, TheVikingCutsACardOnEachSideButRaisesThePartners) {
  StartReady(HeroType::VIKING, GetParam());
  // The references are to cells, which stay in place when their cards are removed, so they can be
  // read after the spell.
  const Cell& mine = Put(Mine(), 3, CardType::FIRE, 1);
  const Cell& theirs = Put(Theirs(), 8, CardType::LIGHTNING, 3);
  MyHero().CastSpell();
  EXPECT_TRUE(mine.IsEmpty());
  // The player's own level 1 card is cut away entirely. The level 3 card goes up to 4 for a
  // partner and down to 2 for an opponent.
  EXPECT_EQ(theirs.FieldLevel, IsPartner() ? 4 : 2);
}

TEST_P(CardSpellsTest, TheBanditCopiesACardAndRobsOnlyAnOpponent) {
  StartReady(HeroType::BANDIT, GetParam());
  const Cell& victim = Put(Theirs(), 8, CardType::LIGHTNING, 3);
  MyHero().CastSpell();

  const FieldSide::CellList loot = Mine().GetCellsWithCards();
  ASSERT_EQ(loot.size(), 1);
  EXPECT_TRUE(loot[0]->Holds(CardType::LIGHTNING));
  // The copy keeps the level of the original, whether or not the original is taken away.
  EXPECT_EQ(loot[0]->FieldLevel, 3);
  EXPECT_EQ(victim.IsEmpty(), !IsPartner());
}

INSTANTIATE_TEST_SUITE_P(Modes, CardSpellsTest, testing::Values(GameModeType::PVP, GameModeType::PVE));

TEST_F(SpellsTest, ABanditWithAFullBoardStillRobs) {
  StartReady(HeroType::BANDIT);
  // With all fifteen cells taken there is no room for the copy, yet the opponent's card has to go.
  for (int index = 0; index < FieldSide::kCellCount; ++index) Put(Mine(), index, CardType::FIRE);
  const Cell& victim = Put(Theirs(), 8, CardType::LIGHTNING, 3);
  MyHero().CastSpell();
  EXPECT_TRUE(victim.IsEmpty());
}

TEST_F(SpellsTest, TheGenieAsksForAWishAndGrantsOnlyThatOne) {
  StartReady(HeroType::GENIE);
  Tap("spell");
  EXPECT_TRUE(MyHero().AbilityReady());
  // The first tap opened the wishes without spending the spell, and this one closes them again.
  Tap("spell");
  EXPECT_FALSE(FindVisible("wishes"));

  Tap("spell");
  Wait(0.3f);
  Tap("wish_2");
  EXPECT_FALSE(FindVisible("wishes"));
  EXPECT_EQ(MyHero().GenieUnitsSlowValue, Attribute(2));
  // Both of the other wishes must stay at 0, so their sum is enough to check them together.
  EXPECT_EQ(MyHero().GenieCardsDamageAmplify + MyHero().GenieCardsAttackSpeedAmplify, 0);
}

TEST_F(SpellsTest, EverySpellCanBeCastAloneAtNothingAndIsSpent) {
  StartWith(HeroType::QUEEN, GameModeType::ROGUE_LIKE);
  for (const auto& hero : DeckManager::AllHeroes()) {
    SCOPED_TRACE(hero->NameKey());
    // Replaces the hero within the running match instead of starting a new one for each. The next
    // line then waits for the new hero's own cooldown.
    MyHero().SetHero(std::make_shared<HeroData>(*hero, 0, /*unlock=*/false), Mine().HeroAnimation());
    WaitForSpell();
    MyHero().CastSpell();
    EXPECT_FALSE(MyHero().AbilityReady());
  }
}

}  // namespace
