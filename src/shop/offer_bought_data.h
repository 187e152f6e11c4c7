#pragma once

#include "core/record.h"

// The saved form of the offers that can be bought only once.
struct OfferBoughtData {
  bool IsBought = false;
  bool IsDonateOfferBought = false;

  RECORD(OfferBoughtData, IsBought, IsDonateOfferBought)
};
