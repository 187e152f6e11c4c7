/*
 * Gathers the colliders that touch a circle into a list taken from a shared stack, and returns the
 * list when the query ends, so its memory is used again.
 */
#include "battle/units/unit_queries.h"

#include "battle/battle_layers.h"
#include "battle/units/wave_unit.h"
#include "engine/physics/physics.h"

namespace {

// One for each level to which queries have ever nested.
std::vector<std::vector<Handle<Collider>>> spareLists;

}  // namespace

UnitsInCircle::UnitsInCircle(Vec2 center, float radius) {
  if (!spareLists.empty()) {
    found_ = std::move(spareLists.back());
    spareLists.pop_back();
  }
  Physics::OverlapCircle(center, radius, Layer::kUnits, found_);
}

UnitsInCircle::~UnitsInCircle() { spareLists.push_back(std::move(found_)); }

// The test runs as the loop arrives at each unit, so deaths in earlier turns count.
UnitsInCircle::Iterator::Iterator(const Handle<Collider>* at, const Handle<Collider>* end) : at_(at), end_(end) {
  while (at_ != end_ && !(*at_ && WaveUnit::Of(**at_).IsAlive)) ++at_;
}

WaveUnit& UnitsInCircle::Iterator::operator*() const { return WaveUnit::Of(**at_); }
