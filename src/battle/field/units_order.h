#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics.h"

class FieldSide;
class Wave;
class WaveUnit;

// The units on one side's road, foremost first, found by looking back along each stretch from its far end.
//
// Every card that is ready asks every frame. Colliders move only once a frame, so the rays are cast once and their hits
// kept; whether a unit still lives and can be targeted is asked anew each time.
class UnitsOrder {
 public:
  explicit UnitsOrder(const FieldSide& side) : side_(side) {}

  void List(std::vector<Handle<WaveUnit>>& units);
  WaveUnit* Front();
  WaveUnit* Healthiest();
  WaveUnit* Any();

 private:
  // Whatever the hits depend on.
  struct Moment {
    bool operator==(const Moment&) const = default;

    std::int64_t frame = -1;
    std::uint64_t unitsSwitchedOn = 0;
    int firstWaypoint = 0;
  };

  // The units that count, as a range.
  auto Targets();
  void Refresh();
  void AddHits(Vec2 from, Vec2 towards, float length);

  const FieldSide& side_;
  Moment moment_;
  std::vector<Handle<WaveUnit>> onRoad_;

  // Kept for their capacity.
  std::vector<RayHit> hits_;
  std::vector<const WaveUnit*> seen_;  // Sorted.
};
