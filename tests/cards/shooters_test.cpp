// The flight of a shot, the plain shooters, and those that leave a status on what they hit.

#include <algorithm>

#include "battle/units/boss.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "cards/shot_test.h"
#include "core/time.h"

namespace {

using Flight = ShotTest;

// The shots of that cell that are out of their pool.
std::vector<Node*> ShotsOf(const Cell& cell) {
  std::vector<Node*> shots;
  // The parent also keeps shots that are switched off, so being active, not being a child, tells a
  // shot in flight.
  std::ranges::copy_if(cell.ProjectilesParent().Children(), std::back_inserter(shots), &Node::IsActive);
  return shots;
}

// Speed is the way covered between two successive frames. The dummy is moved only after the
// launch, so the hit shows that the shot steers to where its target is now.
TEST_F(Flight, AShotFliesAtItsSpeedFollowsItsTargetAndGoesBackToItsPool) {
  Begin({WIND});
  Cell& cell = Lay(Mine(), 4, WIND);
  const ProjectileTemplate& look = *cell.Card->Definition().Projectile();
  Launch(cell);
  const Node& shot = *ShotsOf(cell).at(0);
  Frames();
  const Vec2 start = shot.WorldPosition();
  Frames();
  EXPECT_NEAR(glm::distance(start, shot.WorldPosition()), look._moveSpeed * Time::Delta(), 1e-4f);

  dummy->SetWorldPosition(Mine().SpawnPoint());
  EXPECT_NEAR(NextHit(dummy), Number(WIND), kTolerance);
  EXPECT_LT(glm::distance(shot.WorldPosition(), dummy->ProjectilesTarget()), 0.1f);
  // The wait outlasts the despawn delay, which shows both that the landed shot hurts nobody twice
  // and that it then leaves the field.
  EXPECT_EQ(NextHit(dummy, look._despawnDelay + 0.1f), 0);
  EXPECT_TRUE(ShotsOf(cell).empty());

  Launch(cell);
  // Compares addresses: the second launch must hand out the very node that the first one used.
  EXPECT_THAT(ShotsOf(cell), testing::ElementsAre(&shot));
}

TEST_F(Flight, AShotIsLostWhenItArrivesInAPauseOrItsTargetIsGone) {
  Begin({WIND});
  Cell& cell = Lay(Mine(), 4, WIND);
  const std::pair<void (*)(), void (*)()> pauses[] = {{Game::FreezeTheGame, Game::UnfreezeTheGame},
                                                      {Game::DisableInputs, Game::EnableInputs}};
  for (const auto& [pause, resume] : pauses) {
    Launch(cell);
    pause();
    // The wait is as long as the longest flight, so the shot arrives while the pause still holds.
    // After resuming, nothing may be left to land late.
    EXPECT_EQ(NextHit(dummy), 0);
    resume();
    EXPECT_TRUE(ShotsOf(cell).empty());
  }

  // The pool gives the same monster out again.
  Launch(cell);
  dummy->InstaKill();
  dummy->DestroyUnit();
  // The shot was launched at the monster's former life. If it only remembered the object, it would
  // hurt the newcomer that now lives in it.
  EXPECT_EQ(NextHit(Spawn(Mine())), 0);
  EXPECT_TRUE(ShotsOf(cell).empty());
}

// A critical damage of 300 makes a critical hit worth three times the card's damage, which is
// where the factor 3 comes from.
TEST_F(Flight, DamageIsReadAtTheHitAndTheCriticalChanceAtTheLaunch) {
  Begin({WIND, OGRE_AXE}, {.criticalDamage = 300});
  Cell& cell = Lay(Mine(), 4, WIND);
  Cell& axe = Lay(Mine(), 3, OGRE_AXE);
  axe.Card->GameLevel = 100;
  // The order matters: the launch comes while the axe still lies there, the changes come before
  // the hit. The expected damage is read after the level rose, and a critical chance read at the
  // hit would find no axe. Clearing the shooter's own cell must not stop the shot either.
  Launch(cell);
  cell.Card->IncreaseGlobalLevel();
  axe.ResetCell(true);
  cell.ResetCell(true);
  EXPECT_NEAR(NextHit(dummy), 3 * Number(WIND), kTolerance);
}

class Shooters : public ShotTest {
 protected:
  // Gives a boss that can be measured like the dummy: it belongs to the wave, has health to spare
  // and is held in place by casting. The frame lets it settle before a shot is launched.
  Handle<WaveUnit> StandingBoss() {
    Boss& boss = Mine().SpawnBoss();
    Mine().GetWave().AddExtraUnit(boss);
    boss.Health = boss.MaxHealth = kPlentyOfHealth;
    boss.Movement.SetCasting(true);
    Frames();
    return boss;
  }
};

TEST_F(Shooters, EachPlainShooterHurtsItsOwnChoiceOfUnits) {
  Begin({WIND, ARROW, FIRE, LIGHTNING});
  // From the front: the dummy with another at its heels, and far behind them the healthiest and a last one.
  const Handle<Monster> units[] = {dummy, Stand(Mine(), 0.48f), Stand(Mine(), 0.25f, 2 * kPlentyOfHealth),
                                   Stand(Mine(), 0.1f)};
  // The lightning rows below are written for three units hurt, one by the hit and two by leaps, so
  // another count would make them meaningless.
  ASSERT_EQ(Number(LIGHTNING, "Targets"), 3);
  const float blast = Number(FIRE, "Area_Damage");
  const float leap = Number(LIGHTNING, "Chain_Damage");
  // The losses stand in the order of the units above. Wind takes the front one, the arrow the one
  // with double health, the fire the two that stand close together.
  const std::pair<CardType, std::vector<float>> cases[] = {
      {WIND, {Number(WIND), 0, 0, 0}},
      {ARROW, {0, 0, Number(ARROW), 0}},
      {FIRE, {blast, blast, 0, 0}},
      {LIGHTNING, {Number(LIGHTNING), leap, leap, 0}},
      {LIGHTNING, {Number(LIGHTNING), leap, leap, 0}},  // From the pool this time.
  };
  for (const auto& [kind, expected] : cases) {
    // Holds the health before the shot, then, after the subtraction below, what each unit lost.
    std::vector<float> losses;
    for (const auto& unit : units) losses.push_back(unit->Health);
    Launch(Lay(Mine(), 7, kind));
    Wait(2);
    for (std::size_t i = 0; i < losses.size(); ++i) losses[i] -= units[i]->Health;
    EXPECT_THAT(losses, testing::Pointwise(testing::FloatNear(kTolerance), expected)) << EnumName(kind);
  }
}

TEST_F(Shooters, CrossbowAndWarMadnessSpreadTheirShots) {
  Begin({CROSSBOW, WAR_MADNESS});
  const Handle<Monster> rear = Stand(Mine(), 0.2f);
  constexpr int kShots = 20;
  for (const CardType kind : {CROSSBOW, WAR_MADNESS}) {
    // Both start full again for the second card, since the sums below count from there.
    dummy->Health = rear->Health = kPlentyOfHealth;
    Cell& cell = Lay(Mine(), 7, kind);
    for (int i = 0; i < kShots; ++i) Launch(cell);
    Wait(kLongestFlight);
    // The larger health of the two is below the start only if both were hurt.
    EXPECT_LT(std::max(dummy->Health, rear->Health), kPlentyOfHealth);
    // The losses of both together must make up twenty hits, so no shot may miss. The tolerance
    // grows with them: 20 * 0.02 = 0.4.
    EXPECT_NEAR(2 * kPlentyOfHealth - dummy->Health - rear->Health, kShots * Number(kind), kShots * kTolerance);
  }
}

TEST_F(Shooters, WarDemonSlaysAMonsterInPlaceOfHurtingItButOnlyHurtsABoss) {
  Begin({WAR_DEMON});
  // The level is raised until the kill chance reaches 100, so that the outcome no longer hangs on
  // luck.
  Cell& cell = Lay(Mine(), 7, WAR_DEMON);
  while (Number(WAR_DEMON, "Kill_Chance") < 100) ++cell.Card->GameLevel;
  EXPECT_EQ(DamageOf(cell), kPlentyOfHealth);

  const Handle<WaveUnit> boss = StandingBoss();
  Launch(cell);
  EXPECT_NEAR(NextHit(boss), Number(WAR_DEMON), kTolerance);
  // A second wait, so that a kill that came later than the damage would show as well.
  EXPECT_EQ(NextHit(boss), 0);
}

TEST_F(Shooters, PoisonTicksFromTheHitOnAndStartsAfreshInsteadOfStacking) {
  Begin({POISON});
  Cell& cell = Lay(Mine(), 7, POISON);
  const float tick = Number(POISON, "Poison_Tick");
  // The first tick falls in the same frame as the hit, hence the sum. A second poison stacked on
  // the first would add another tick. NextHit stops at the first loss, so the second shot has to
  // land before the next tick of the first.
  for (int hit = 0; hit < 2; ++hit) EXPECT_NEAR(DamageOf(cell), Number(POISON) + tick, kTolerance);
  const float before = dummy->Health;
  const float seconds = Number(POISON, "Poison_Time");
  // Twice the poison's time leaves room for ticks that should not come. With a time of 3, two or
  // three ticks may follow the one at the hit; more would mean that the two poisons had added up.
  Wait(2 * seconds);
  // The time is added up in tenths, so a tick that falls on its very end may or may not count.
  EXPECT_THAT(std::round((before - dummy->Health) / tick), testing::AnyOf(std::ceil(seconds) - 1, seconds));
}

TEST_F(Shooters, IceSlowsByItsPercentageForItsTime) {
  Begin({ICE});
  EXPECT_NEAR(DamageOf(Lay(Mine(), 7, ICE)), Number(ICE), kTolerance);
  // Looks shortly before the end and, with the next wait, shortly after it. The decrease is an
  // amount of speed, not a percentage: a speed of 2 chilled by 30 loses 0.6.
  Wait(Number(ICE, "Chill_Time") - 0.1f);
  EXPECT_FLOAT_EQ(dummy->Movement.SpeedDecrease, dummy->Movement.Speed * Number(ICE, "Chill") / 100);
  Wait(0.2f);
  EXPECT_EQ(dummy->Movement.SpeedDecrease, 0);
}

TEST_F(Shooters, NetHoldsAMonsterOnceInThirtySecondsAndNeverABoss) {
  Begin({NET});
  Cell& cell = Lay(Mine(), 7, NET);
  while (Number(NET, "Net_Chance") < 100) ++cell.Card->GameLevel;
  // Launches and tells whether the net caught. NextHit returns in the frame of the hit, so the
  // time noted by the net can be compared exactly. The damage is due either way.
  const auto catches = [&](Handle<WaveUnit> unit) {
    Launch(cell);
    EXPECT_NEAR(NextHit(unit), Number(NET), kTolerance);
    return unit->DebuffHandler().LastNetDebuff == Time::Now();
  };
  ASSERT_TRUE(catches(dummy));
  const double caughtAt = Time::Now();
  const Vec2 place = dummy->LocalPosition();
  // Casting kept the dummy still. Without it only the net does, so the first change of place marks
  // the end of the hold.
  dummy->Movement.SetCasting(false);
  ASSERT_TRUE(WaitUntil([&] { return dummy->LocalPosition() != place; }, 30));
  EXPECT_NEAR(Time::Now() - caughtAt, Number(NET, "Net_Time"), 0.1);
  EXPECT_TRUE(dummy->Status().Icon());
  dummy->Movement.SetCasting(true);

  // With a flight of at most 1.5 seconds the hit comes less than 30 seconds after the noted catch.
  // The wait of 2 seconds then carries the next one past 30.
  dummy->DebuffHandler().LastNetDebuff = Time::Now() - 28;
  EXPECT_FALSE(catches(dummy));
  Wait(2);
  EXPECT_TRUE(catches(dummy));
  // With the dummy gone, the boss is the one left to aim at. The chance is still 100, so only its
  // being a boss can spare it.
  dummy->InstaKill();
  EXPECT_FALSE(catches(StandingBoss()));
}

TEST_F(Shooters, FearPicksAtMostOneEffectByItsChancesAndSparesTheImmune) {
  Begin({FEAR});
  Cell& cell = Lay(Mine(), 12, FEAR);
  WaypointsMovement& walk = dummy->Movement;
  // A reference into the handler: writing to it below changes the dummy's own immunity.
  double& lastFear = dummy->DebuffHandler().LastFearDebuff;
  constexpr int kShots = 250;
  float scares = 0, hastes = 0, slows = 0;
  for (int i = 0; i < kShots; ++i) {
    // Wipes the traces of the last shot, immunity included, so that the rounds are independent and
    // can be counted.
    walk.SpeedScareMultiplier = walk.SpeedIncrease = walk.SpeedDecreasePercent = 0;
    lastFear = UnitDebuffHandler::kLongAgo;
    ASSERT_NEAR(DamageOf(cell), Number(FEAR), kTolerance);
    const bool scared = walk.SpeedScareMultiplier == Number(FEAR, "Flee_Speed");
    const bool hasted = walk.SpeedIncrease > 0, slowed = walk.SpeedDecreasePercent > 0;
    // The three flags add up to 1 exactly when this hit noted a fear, else to 0. Two effects at
    // once or an effect without a note both fail.
    ASSERT_EQ(scared + hasted + slowed, lastFear == Time::Now() ? 1 : 0);
    scares += scared, hastes += hasted, slows += slowed;
  }
  for (const auto& [count, name] : {std::pair(scares, "Scare"), {hastes, "Bolt"}, {slows, "Slow"}}) {
    const float chance = Number(FEAR, std::string(name) + "_Chance") / 100;
    // Allows 3.5 standard deviations of a binomial count. At a chance of 20% that is 50 expected,
    // give or take 3.5 * 6.3, so 28 to 72 pass.
    EXPECT_NEAR(count, kShots * chance, 3.5f * std::sqrt(kShots * chance * (1 - chance))) << name;
  }

  while (Number(FEAR, "Scare_Chance") < 100) ++cell.Card->GameLevel;
  // Acts as if the dummy had been frightened just now, then shoots until a new fear is noted. With
  // a certain scare that is the first hit after the immunity, late by up to half a second for the
  // flight.
  const double fearedAt = lastFear = Time::Now();
  while (lastFear == fearedAt && Time::Now() < fearedAt + 30) DamageOf(cell);
  EXPECT_NEAR(lastFear - fearedAt, Number(FEAR, "Fear_Immunity") + 0.25, 0.25);
  EXPECT_TRUE(dummy->Status().Icon());
}

class Hypnosis : public ShotTest, public testing::WithParamInterface<GameModeType> {};

TEST_P(Hypnosis, WeakensARivalsCardsOfItsLevelAndStrengthensAPartners) {
  Begin({WIND, HYPNOSIS}, {.mode = GetParam()});
  Cell& hypnotist = Lay(Theirs(), 0, HYPNOSIS, 3);
  Cell& third = Lay(Mine(), 6, WIND, 3);
  Cell& fourth = Lay(Mine(), 7, WIND, 4);
  // The same card harms or helps depending on the mode: a change of -20 gives 0.8 times the
  // damage, one of 20 gives 1.2 times.
  const float change = Game::IsPVPMode() ? -Number(HYPNOSIS, "Rival_Weakening") : Number(HYPNOSIS, "Partner_Boost");
  const float hypnotised = Number(WIND) * (1 + change / 100);
  EXPECT_NEAR(DamageOf(third), hypnotised, kTolerance);
  EXPECT_NEAR(DamageOf(fourth), Number(WIND), kTolerance);
  // The merge lifts the hypnotist from level 3 to 4, so its effect must let go of the third-level
  // card and take hold of the fourth-level one.
  MergeIntoItself(hypnotist);
  EXPECT_NEAR(DamageOf(third), Number(WIND), kTolerance);
  EXPECT_NEAR(DamageOf(fourth), hypnotised, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(, Hypnosis, testing::Values(GameModeType::PVP, GameModeType::PVE),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

}  // namespace
