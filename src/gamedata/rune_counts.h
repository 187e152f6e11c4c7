#pragma once

#include <algorithm>
#include <vector>

namespace Crafting {
struct Rune;
}

// So many runes of one kind. The definition belongs to the crafting database and lasts for the whole run.
struct RuneCount {
  const Crafting::Rune* rune = nullptr;
  int count = 0;
};

// A map from rune to count that keeps the order of arrival, since a nearly full collection takes the first ones.
using RuneCounts = std::vector<RuneCount>;

inline void AddRunes(RuneCounts& runes, const Crafting::Rune& rune, int count) {
  const auto found = std::ranges::find(runes, &rune, &RuneCount::rune);
  if (found == runes.end()) {
    runes.push_back({&rune, count});
  } else {
    found->count += count;
  }
}
