#pragma once

#include "core/record.h"

// The saved form of `PlayerRank`. A negative number was not stored.
struct RankData {
  int PlayerPoints = -1;
  int PlayerMaxEarnedPoints = -1;

  RECORD(RankData, PlayerPoints, PlayerMaxEarnedPoints)
};
