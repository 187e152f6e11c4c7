#pragma once

#include "core/record.h"

// The saved form of `DailyDeals`.
struct ShopSaveData {
  // TODO(unbuilt)

  RECORD(ShopSaveData)
};
