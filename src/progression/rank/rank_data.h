#pragma once

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerRank`. A negative number was not stored.
struct RankData {
  int PlayerPoints = -1;
  int PlayerMaxEarnedPoints = -1;

  RECORD(RankData, PlayerPoints, PlayerMaxEarnedPoints)
  RANGES(RankData, {"PlayerPoints", SavedRange::AmountOrUnset}, {"PlayerMaxEarnedPoints", SavedRange::AmountOrUnset})
};
