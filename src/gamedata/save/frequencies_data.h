/*
 * Holds four counters, two for PVP and two for PVE, that start at 0 in a new record and are
 * declared to fit the `Amount` range.
 */
#pragma once

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerFrequencies`.
struct FrequenciesData {
  int PVPFreeChestCount = 0;
  int PVPRandomPacksCount = 0;
  int PVEFreeChestCount = 0;
  int PVERandomPacksCount = 0;

  RECORD(FrequenciesData, PVPFreeChestCount, PVPRandomPacksCount, PVEFreeChestCount, PVERandomPacksCount)
  RANGES(FrequenciesData, {"PVPFreeChestCount", SavedRange::Amount}, {"PVPRandomPacksCount", SavedRange::Amount},
         {"PVEFreeChestCount", SavedRange::Amount}, {"PVERandomPacksCount", SavedRange::Amount})
};
