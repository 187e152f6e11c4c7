#pragma once

#include "core/record.h"

// The saved form of `SpecialOffers`.
struct OffersSaveData {
  // TODO(unbuilt)

  RECORD(OffersSaveData)
};
