#pragma once

#include "core/record.h"

// The saved form of `PlayerFrequencies`.
struct FrequenciesData {
  int PVPFreeChestCount = 0;
  int PVPRandomPacksCount = 0;
  int PVEFreeChestCount = 0;
  int PVERandomPacksCount = 0;

  RECORD(FrequenciesData, PVPFreeChestCount, PVPRandomPacksCount, PVEFreeChestCount, PVERandomPacksCount)
};
