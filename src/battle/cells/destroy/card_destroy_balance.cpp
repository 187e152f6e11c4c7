/*
 * Finds the explosion data for a field level and checks that the table covers the levels with
 * numbers in range.
 */
#include "battle/cells/destroy/card_destroy_balance.h"

#include <fmt/format.h>

#include "battle/cells/cell.h"

const CardDestroyBalance::LevelData& CardDestroyBalance::LevelsData(int level) const {
  const auto entry = std::ranges::find(_levelsDataArr.rbegin(), _levelsDataArr.rend(), level, &LevelData::Level);
  if (entry == _levelsDataArr.rend()) throw std::out_of_range(fmt::format("_levelsDataArr lacks level {}", level));
  return *entry;
}

void CardDestroyBalance::Validate() const {
  for (int level = 1; level <= Cell::MaxFieldLevel; ++level) {
    // Throws for a missing level, so each level from 1 to the maximum needs its entry.
    const LevelData& entry = LevelsData(level);
    Require(entry.Range > 0, "Range must be above 0");
    Require(entry.MonsterHealthDamage >= 0 && entry.BossHealthDamage >= 0, "a share of health must not be negative");
  }
}
