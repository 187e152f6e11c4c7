#pragma once

#include <algorithm>
#include <cstdint>

#include "core/math.h"

// The arithmetic of balances, counters and rewards, which never overflow and never fall below zero.

inline int AddToAmount(int amount, std::int64_t change) { return std::max(Saturate(amount + change), 0); }

inline void CountOne(int& counter) { counter = AddToAmount(counter, 1); }

// In single precision and cut toward zero, as every reward is.
inline int PercentOf(int percent, int amount) {
  return Truncate(static_cast<float>(percent) / 100 * static_cast<float>(amount));
}

// `perWin` for each win of a streak beyond the first, up to `most`.
inline int WinStreakBonus(int winStreak, int perWin, int most) {
  if (winStreak <= 1) return 0;
  return std::max(std::min(Saturate(std::int64_t{perWin} * (winStreak - 1)), most), 0);
}
