#include <gmock/gmock.h>

#include "battle/units/waypoints_movement.h"
#include "cards/shot_test.h"

namespace {

// The cards that act on the road itself: with walkers, strikes, beams, traps and areas.
class RoadCards : public ShotTest {
 protected:
  static constexpr float kLongestWalk = 15;
  // Right beside the middle of the road, where the dummy stands.
  static constexpr int kRoadsideCell = 12;

  static float Lost(Handle<WaveUnit> unit) { return unit->MaxHealth - unit->Health; }
};

TEST_F(RoadCards, TornadoHurtsEveryUnitOfItsRoadOnce) {
  Begin({TORNADO});
  const Handle<Monster> other = Stand(Mine(), 0.2f);
  const Handle<Monster> theirs = Stand(Theirs(), 0.5f);
  MergeIntoItself(Lay(Mine(), 7, TORNADO));
  CellAt(Mine(), 7).ResetCell(false);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), Number(TORNADO, "Tornado_Damage"), kTolerance);
  EXPECT_NEAR(Lost(other), Number(TORNADO, "Tornado_Damage"), kTolerance);
  EXPECT_EQ(Lost(theirs), 0);
}

TEST_F(RoadCards, PoisonBallRollsOneBallAtATime) {
  Begin({POISON_BALL});
  Cell& cell = Lay(Mine(), 7, POISON_BALL);
  while (Number(POISON_BALL, "Ball_Chance") < 100 && cell.Card->GameLevel < 200) ++cell.Card->GameLevel;
  for (int shot = 0; shot < 100; ++shot) cell.CardBehaviour()->OnCardShoot(cell);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), Number(POISON_BALL, "Ball_Damage"), 1);
}

TEST_F(RoadCards, BombeoSendsABombForEachLevelAndEachBlowsUpAtTheFirstUnit) {
  Begin({BOMBEO});
  const Handle<Monster> behind = Stand(Mine(), 0.1f);
  MergeIntoItself(Lay(Mine(), 7, BOMBEO, 2));
  CellAt(Mine(), 7).ResetCell(false);
  const float blast = NextHit(dummy, kLongestWalk);
  EXPECT_GE(blast, Number(BOMBEO, "Blast_Damage") - kTolerance);
  Wait(kLongestWalk);
  EXPECT_NEAR(Lost(dummy), 2 * blast, kTolerance);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(RoadCards, MagicianStrikesEveryUnitAndThrowsThemBack) {
  Begin({MAGICIAN});
  const Handle<Monster> other = Stand(Mine(), 0.9f);
  const Vec2 before = other->WorldPosition();
  MergeIntoItself(Lay(Mine(), 7, MAGICIAN));
  CellAt(Mine(), 7).ResetCell(false);
  Wait(3);
  EXPECT_NEAR(Lost(dummy), Number(MAGICIAN, "Spell_Damage"), kTolerance);
  EXPECT_NEAR(Lost(other), Number(MAGICIAN, "Spell_Damage"), kTolerance);
  EXPECT_GT(glm::distance(before, other->WorldPosition()), 0.5f);
}

TEST_F(RoadCards, MeteorFallsOnTheFrontUnitAndThenBurnsForItsTime) {
  Begin({METEOR});
  const Handle<Monster> behind = Stand(Mine(), 0.1f);
  MergeIntoItself(Lay(Mine(), 7, METEOR));
  CellAt(Mine(), 7).ResetCell(false);
  EXPECT_NEAR(NextHit(dummy), Number(METEOR, "Fall_Damage"), kTolerance);
  EXPECT_NEAR(NextHit(dummy), Number(METEOR, "Damage_Per_Second"), kTolerance);
  Wait(Number(METEOR, "Burn_Time"));
  EXPECT_EQ(NextHit(dummy), 0);
  EXPECT_EQ(Lost(behind), 0);
}

TEST_F(RoadCards, ThorHammerAnswersTheOtherSidesMergeAndNoUnitIsStruckTwiceAtOnce) {
  Begin({THOR_HAMMER});
  const Handle<WaveUnit> boss = StandBoss(Mine());
  for (const int index : {0, 1, 2}) {
    Cell& cell = Lay(Mine(), index, THOR_HAMMER);
    cell.CardBehaviour()->OnEnemyCardsMerged(cell);
  }
  EXPECT_NEAR(Lost(dummy), dummy->MaxHealth * Number(THOR_HAMMER, "Thunder_Share") / 100, 1);
  EXPECT_NEAR(Lost(boss), boss->MaxHealth * Number(THOR_HAMMER, "Boss_Thunder_Share") / 100, 1);
}

TEST_F(RoadCards, TeleportSendsAMonsterBackToThePortalButNeverABoss) {
  Begin({TELEPORT});
  Cell& cell = Lay(Mine(), 7, TELEPORT);
  const auto isSentBack = [&](Handle<WaveUnit> unit) {
    const double before = unit->Movement.LastTeleportingTime;
    for (int shot = 0; shot < 150 && unit->Movement.LastTeleportingTime == before; ++shot) DamageOf(cell);
    return unit->Movement.LastTeleportingTime != before;
  };
  ASSERT_TRUE(isSentBack(dummy));
  Wait(1);
  EXPECT_LT(glm::distance(dummy->WorldPosition(), Mine().SpawnPoint()), 0.5f);

  dummy->GetDamage(WaveUnit::kLethalDamage, cell.Card->Definition().DamageSource, 100, 0, nullptr);
  const Handle<WaveUnit> boss = StandBoss(Mine());
  const double never = boss->Movement.LastTeleportingTime;
  for (int shot = 0; shot < 60; ++shot) {
    Launch(cell);
    NextHit(boss);
  }
  EXPECT_EQ(boss->Movement.LastTeleportingTime, never);
}

TEST_F(RoadCards, LaserBurnsHarderWithEachTickOnTheSameUnit) {
  Begin({LASER});
  Cell& cell = Lay(Mine(), 7, LASER);
  const float first = DamageOf(cell);
  const float ramp = NextHit(dummy) - first;
  EXPECT_NEAR(first, Number(LASER), kTolerance);
  EXPECT_GT(ramp, 0);
  EXPECT_NEAR(NextHit(dummy), first + 2 * ramp, 3 * kTolerance);

  cell.ResetCell(false);
  EXPECT_EQ(NextHit(dummy), 0);
}

TEST_F(RoadCards, EyeKillsOneMonsterForEachLevelAndOnlyWoundsABoss) {
  Begin({EYE});
  for (const float share : {0.2f, 0.8f}) Stand(Mine(), share);
  const auto stare = [&](int fieldLevel) {
    MergeIntoItself(Lay(Mine(), 7, EYE, fieldLevel));
    CellAt(Mine(), 7).ResetCell(false);
    Wait(4);
  };
  stare(2);
  EXPECT_EQ(Mine().GetUnitsOrder().size(), 1u);

  const Handle<WaveUnit> boss = StandBoss(Mine());
  stare(2);
  ASSERT_EQ(Mine().GetUnitsOrder().size(), 1u);
  EXPECT_GT(Lost(boss), 0);
}

TEST_F(RoadCards, AMineBlowsUpUnderAWalkingUnit) {
  Begin({GOBLIN_MINE});
  Put(Mine(), 7, GOBLIN_MINE);
  Wait(Number(GOBLIN_MINE, "Mine_Interval") + 0.2f);
  CellAt(Mine(), 7).ResetCell(false);
  const float damage = Number(GOBLIN_MINE, "Blast_Damage");
  const Handle<Monster> walker = Spawn(Mine());
  EXPECT_TRUE(WaitUntil([&] { return Lost(walker) + Lost(dummy) > 0; }, Number(GOBLIN_MINE, "Mine_Time")));
  EXPECT_NEAR(std::max(Lost(walker), Lost(dummy)), damage, kTolerance);
}

TEST_F(RoadCards, ARuneHoldsAUnitUntilItFades) {
  Begin({MAGIC_RUNES});
  Put(Mine(), 7, MAGIC_RUNES);
  Wait(Number(MAGIC_RUNES, "Rune_Interval") + 0.2f);
  CellAt(Mine(), 7).ResetCell(false);
  // Wherever the rune lies, one of these is about to step on it.
  std::vector<Handle<Monster>> walkers;
  for (int i = 1; i < 19; ++i) walkers.push_back(Stand(Mine(), static_cast<float>(i) / 20));
  for (const Handle<Monster>& walker : walkers) walker->Movement.SetCasting(false);
  const auto isHurt = [](Handle<Monster> walker) { return Lost(walker) > 0; };
  ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(walkers, isHurt); }, 1));

  const Handle<Monster> held = *std::ranges::find_if(walkers, isHurt);
  const Vec2 place = held->WorldPosition();
  EXPECT_NEAR(Lost(held), Number(MAGIC_RUNES, "Rune_Damage"), kTolerance);
  for (const Handle<Monster>& walker : walkers) walker->Movement.SetCasting(walker != held);
  Wait(0.2f);
  EXPECT_EQ(held->WorldPosition(), place);
  Wait(Number(MAGIC_RUNES, "Rune_Time"));
  EXPECT_NE(held->WorldPosition(), place);
}

TEST_F(RoadCards, BlackHoleSlowsOnlyThoseWhoWalkPastIt) {
  Begin({BLACK_HOLE});
  Lay(Mine(), kRoadsideCell, BLACK_HOLE);
  const Handle<Monster> walker = Spawn(Mine());
  const auto step = [&] {
    const Vec2 from = walker->WorldPosition();
    Frames();
    return glm::distance(from, walker->WorldPosition());
  };
  Wait(0.2f);
  const float free = step();
  const float slowed = free * (1 - Number(BLACK_HOLE, "Slow") / 100);
  const auto walksAt = [&](float length) { return [&, length] { return std::abs(step() - length) < free / 100; }; };
  EXPECT_TRUE(WaitUntil(walksAt(slowed), kLongestWalk));
  EXPECT_TRUE(WaitUntil(walksAt(free), kLongestWalk));
}

TEST_F(RoadCards, SwordsSlashTheUnitsWithinReachButNoOthers) {
  Begin({SWORDS});
  Stand(Mine(), 0.95f);  // It takes the shots.
  Put(Mine(), kRoadsideCell, SWORDS);
  const Handle<Monster> far = Stand(Mine(), 0.85f);
  EXPECT_NEAR(NextHit(dummy, 5), Number(SWORDS), kTolerance);
  EXPECT_EQ(Lost(far), 0);
}

}  // namespace
