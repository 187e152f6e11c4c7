/*
 * Places monsters and bosses at a known spot for a test and holds them there. Stand measures the
 * road, takes the monster along it waypoint by waypoint and then switches casting on; StandBoss
 * applies the same hold where the boss spawns.
 */
#include "support/match_test.h"

#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"

namespace {

float LengthOfRoad(const FieldSide& side) {
  float length = 0;
  Vec2 previous = side.SpawnPoint();
  for (const Vec2& waypoint : side.Waypoints()) length += glm::distance(std::exchange(previous, waypoint), waypoint);
  return length;
}

}  // namespace

// It touches each waypoint on the way for a frame, so that it and its side know how far it has come.
Handle<Monster> MatchTest::Stand(FieldSide& side, float share, float health) {
  const Handle<Monster> monster = Spawn(side, health);
  monster->IsTargetable = false;
  Vec2 place = side.SpawnPoint();
  float distanceLeft = LengthOfRoad(side) * share;
  for (const Vec2& waypoint : side.Waypoints()) {
    const float stretch = glm::distance(place, waypoint);
    place = MoveTowards(place, waypoint, distanceLeft);
    monster->SetWorldPosition(place);
    // With stretches of 4 and 6 and a share of 0.5, 5 is left: the first waypoint takes 4, and the
    // loop ends 1 into the second stretch.
    if (distanceLeft <= stretch) break;
    distanceLeft -= stretch;
    Frames();
  }
  monster->Movement.SetCasting(true);
  Frames();
  monster->IsTargetable = true;
  return monster;
}

Handle<Boss> MatchTest::StandBoss(FieldSide& side, float health) {
  Boss& boss = side.SpawnBoss();
  side.GetWave().AddExtraUnit(boss);
  boss.Health = boss.MaxHealth = health;
  Frames(2);
  boss.Movement.SetCasting(true);
  return boss;
}
