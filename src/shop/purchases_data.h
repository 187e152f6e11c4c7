#pragma once

#include "core/record.h"

// The saved form of `PlayerPurchases`.
struct PurchasesData {
  // TODO(unbuilt)

  RECORD(PurchasesData)
};
