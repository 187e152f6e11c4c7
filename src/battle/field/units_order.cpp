/*
 * Answers which units a side's cards can aim at, from a cached list of ray hits. Every query goes
 * through `Targets`, which lets `Refresh` rebuild the list if its moment has passed and then
 * filters it lazily by each unit's present state. The queries that return a unit give null when
 * nothing passes the filter.
 */
#include "battle/field/units_order.h"

#include <ranges>

#include "battle/battle_layers.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/wave_unit.h"
#include "core/random.h"
#include "core/time.h"

// The return type is deduced, so this definition has to stand before its callers.
auto UnitsOrder::Targets() {
  Refresh();
  // In PVE units of any wave on the road count; elsewhere only those of this side's wave.
  const Wave* const onlyWave = Game::IsPVEMode() ? nullptr : &side_.GetWave();
  return onRoad_ | std::views::filter([onlyWave](Handle<WaveUnit> unit) {
           return unit && unit->IsAlive && unit->IsTargetable && (!onlyWave || unit->Wave == onlyWave);
         });
}

void UnitsOrder::List(std::vector<Handle<WaveUnit>>& units) {
  units.clear();
  std::ranges::copy(Targets(), std::back_inserter(units));
}

WaveUnit* UnitsOrder::Front() {
  auto targets = Targets();
  return targets.empty() ? nullptr : targets.front().Get();
}

WaveUnit* UnitsOrder::Healthiest() {
  auto targets = Targets();
  const auto found = std::ranges::max_element(targets, {}, [](Handle<WaveUnit> unit) { return unit->Health; });
  return found == targets.end() ? nullptr : found->Get();
}

WaveUnit* UnitsOrder::Any() {
  auto targets = Targets();
  // A filtered range does not know its size, so it is walked once to count and again to reach the
  // pick.
  const int count = static_cast<int>(std::ranges::distance(targets));
  return count == 0 ? nullptr : std::ranges::next(targets.begin(), Random::Rules().Range(0, count))->Get();
}

void UnitsOrder::Refresh() {
  const std::span<const Vec2> waypoints = side_.Waypoints();
  const int first = Game::IsPVPMode() ? side_.CurrentWaypointId : static_cast<int>(waypoints.size()) - 1;
  const Moment now{Time::Frame(), Physics::Instance->CountSwitchedOn(Layer::kUnits), first};
  // Stores the new moment and compares the old one in a single step. The default frame of -1 makes
  // the first call cast the rays.
  if (std::exchange(moment_, now) == now) return;

  onRoad_.clear();
  seen_.clear();
  // A ray stops where its stretch does: on a winding road it would go on to cross earlier stretches, out of turn.
  for (int k = first; k > 0; --k)
    AddHits(waypoints[k], waypoints[k - 1], glm::distance(waypoints[k], waypoints[k - 1]));
  // This one goes on, because on a loop the road continues behind the spawn point.
  AddHits(waypoints.front(), side_.SpawnPoint(), SideLayout::kLongestStretch);
}

// A unit near a waypoint can be hit by two rays. It keeps the place of its first hit, the foremost
// one, because `onRoad_` is in road order while `seen_` is sorted by address for the search.
void UnitsOrder::AddHits(Vec2 from, Vec2 towards, float length) {
  Physics::Raycast(from, towards - from, length, Layer::kUnits, hits_);
  for (const RayHit& hit : hits_) {
    WaveUnit& unit = WaveUnit::Of(*hit.collider);
    const auto place = std::ranges::lower_bound(seen_, &unit);
    if (place != seen_.end() && *place == &unit) continue;
    seen_.insert(place, &unit);
    onRoad_.push_back(unit);
  }
}
