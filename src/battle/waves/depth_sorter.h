#pragma once

#include <compare>
#include <utility>
#include <vector>

#include "core/handle.h"

class WaveUnit;

// Keeps the units of one road drawn in a believable order: the lower or the farther ahead in front, zombies over other
// monsters, and bosses over all. It starts each time from the last order, which hardly changes, so a sort takes
// about one look at each unit.
class DepthSorter {
 public:
  void Add(WaveUnit& unit);
  void Clear() { entries_.clear(); }
  void Sort();

 private:
  struct Place {
    auto operator<=>(const Place&) const = default;

    int rank = 0;
    // Only units that walk the same way are compared by how far along they are.
    std::pair<int, int> heading;
    float along = 0;
  };
  struct Entry {
    Handle<WaveUnit> unit;
    Place place;
  };

  static Place PlaceOf(const WaveUnit& unit);

  std::vector<Entry> entries_;
};
