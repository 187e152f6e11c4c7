/*
 * Puts a unit on the road under slows, hastes, scares, pushes and teleports and checks how far it
 * gets or where it stands. The tests set effects on the unit's movement, let match time pass, then
 * read distance, position or direction. Most effects are timed, so many waits end just before or
 * just after one runs out.
 */
#include "support/units_test.h"

namespace {

using MovementTest = UnitsTest;

TEST_F(MovementTest, SlowsAndHasteAddUpInTheirOrder) {
  StartMatch();
  Balance().UnitMovespeed = 1.4f;
  EXPECT_NEAR(DistanceCovered(*Spawn(Theirs()), 1), 1.484f, 1e-3f);

  const Handle<Monster> monster = Spawn(Mine());
  WaypointsMovement& movement = monster->Movement;
  const Cell &first = CellAt(Mine(), 0), &second = CellAt(Mine(), 1);
  // The flat slow comes off first and the percentage takes its share of the rest: (1.4 - 0.7) *
  // 0.5 = 0.35. Entering the same cell twice counts once.
  movement.SetSpeedDecrease(0.7f);
  movement.OnBlackHoleEnter(first, 50);
  movement.OnBlackHoleEnter(first, 50);
  EXPECT_NEAR(DistanceCovered(*monster, 1), 0.35f, 1e-3f);
  movement.SetSpeedDecrease(2);
  EXPECT_NEAR(DistanceCovered(*monster, 1), 0.05f, 1e-3f);

  movement.OnBlackHoleEnter(second, 60);
  // 50 + 60 is held at 95, and the exit takes its 60 off that capped figure, leaving 35. The
  // repeated exit changes nothing.
  EXPECT_EQ(movement.BlackHoleDecrease, 95);
  movement.OnBlackHoleExit(second);
  movement.OnBlackHoleExit(second);
  EXPECT_EQ(movement.BlackHoleDecrease, 35);
  movement.OnBlackHoleExit(first);

  movement.SetSpeedDecrease(0);
  movement.SetSpeedIncrease(100, 0.6f);
  movement.SetSpeedDecreasePercent(50, 0.6f);
  Mine().Hero->GenieUnitsSlowValue = 25;
  Mine().Hero->GenieDuration = 10;
  // Doubling and halving cancel out (2 * 0.5 = 1), so only the 25 percent slow shows; the last 0.5
  // is the time walked.
  EXPECT_NEAR(DistanceCovered(*monster, 0.5f), 1.4f * 0.75f * 0.5f, 1e-3f);
  Wait(0.2f);
  EXPECT_EQ(movement.SpeedIncrease + movement.SpeedDecreasePercent, 0);
}

TEST_F(MovementTest, AStepLongerThanTheRoadStillArrives) {
  StartMatch();
  const int health = Mine().Hero->Health;
  Spawn(Mine())->Movement.Speed = 1234;
  Frames(10);
  EXPECT_EQ(Mine().Hero->Health, health - 1);
}

TEST_F(MovementTest, AScaredUnitWalksBackRoundTheCornerAndThenReturns) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.35f);
  monster->Movement.SetCasting(false);
  monster->Movement.SetScareMultiplier(200, 4);
  Wait(3.9f);
  // The scare still has 0.1 s to run, and the unit stays at the spawn point instead of walking
  // past it.
  EXPECT_EQ(monster->LocalPosition(), Mine().SpawnPoint());
  Wait(1);
  EXPECT_EQ(monster->LocalPosition().x, Mine().SpawnPoint().x);
  EXPECT_EQ(monster->Movement.Direction, WaypointsMovement::kUp);
}

TEST_F(MovementTest, OnTheLoopNothingLeaksAndAScareGoesRoundBackwards) {
  StartMatch({.mode = GameModeType::EQUALITY});
  const Handle<Monster> monster = Spawn(Mine());
  monster->Movement.Speed = 10;
  monster->Movement.SetScareMultiplier(100, 0.5f);
  Wait(0.45f);
  EXPECT_EQ(monster->Movement.Direction, WaypointsMovement::kRight);
  EXPECT_EQ(monster->LocalPosition().y, Mine().Waypoints().back().y);
  Wait(8);
  EXPECT_TRUE(monster->IsAlive);
  EXPECT_GT(DistanceCovered(*monster, 0.2f), 1);
}

TEST_F(MovementTest, APushEndsOnTheLastCornerUnlessATeleportCutsItShort) {
  StartMatch();
  const Handle<Monster> monster = Stand(Mine(), 0.6f);
  monster->ShiftToPreviousWaypoint();
  Wait(1.1f);
  EXPECT_LT(glm::distance(monster->LocalPosition(), Mine().Waypoints().front()), 1e-3f);

  monster->Movement.SetCasting(false);
  Wait(1);
  monster->Movement.TeleportToStart(0.5f);
  // The second call must not restart the countdown: the unit is back after 0.55 s, not 5.
  monster->Movement.TeleportToStart(5);
  monster->ShiftToPreviousWaypoint();
  Wait(0.55f);
  EXPECT_LT(glm::distance(monster->LocalPosition(), Mine().SpawnPoint()), 0.1f);
  EXPECT_GT(DistanceCovered(*monster, 1), 1);
}

}  // namespace
