/*
 * Gives the units of a road their drawing order. Add puts a unit at the end, and Sort computes a
 * fresh place for each, reorders the list and hands out consecutive depths.
 */
#include "battle/waves/depth_sorter.h"

#include "battle/units/look/unit_depth.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"

void DepthSorter::Add(WaveUnit& unit) {
  unit.SetSortingOrder(UnitDepth::At(static_cast<int>(entries_.size())));
  entries_.push_back({unit, {}});
}

DepthSorter::Place DepthSorter::PlaceOf(const WaveUnit& unit) {
  enum Rank { kMonster, kZombie, kBoss };
  const WaypointsMovement& movement = unit.Movement;
  const glm::ivec2 direction = movement.Direction;
  // Multiplying by the direction makes the larger value the one farther ahead: x = -3 on a
  // leftward road gives 3.
  const float across = unit.LocalPosition().x * static_cast<float>(movement.TotalMoveDirection);
  return {.rank = unit.IsBoss() ? kBoss : (unit.IsZombie ? kZombie : kMonster),
          .heading = {std::abs(direction.y), direction.x + direction.y},
          .along = direction.y != 0 ? unit.LocalPosition().y : across};
}

void DepthSorter::Sort() {
  // Vanished units go first, since the next line dereferences each handle.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.unit; });
  for (Entry& entry : entries_) entry.place = PlaceOf(*entry.unit);

  for (std::size_t sorted = 1; sorted < entries_.size(); ++sorted) {
    // The strict comparison leaves equal units in their former order, so they don't swap from one
    // sort to the next.
    for (std::size_t i = sorted; i > 0 && entries_[i].place < entries_[i - 1].place; --i) {
      std::swap(entries_[i], entries_[i - 1]);
    }
  }

  int place = 0;
  for (const Entry& entry : entries_) {
    // A dead unit keeps its last depth and uses up no place.
    if (entry.unit->IsAlive) entry.unit->SetSortingOrder(UnitDepth::At(place++));
  }
}
