#pragma once

#include <optional>
#include <string>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of the special offers: the day they were drawn, the offer in each slot, and which slot was bought.
struct OffersSaveData {
  std::string GenerationDate;           // Local, at midnight; empty before the first draw.
  std::optional<int> GenerationOffset;  // The zone's, at that midnight, in minutes east of UTC; absent in older files.
  bool Offer2Generated = false;
  int CurrentOfferId = -1;
  int CurrentOffer2Id = -1;
  bool OfferBought = false;
  bool Offer2Bought = false;

  RECORD(OffersSaveData, GenerationDate, Offer2Generated, CurrentOfferId, CurrentOffer2Id, OfferBought, Offer2Bought,
         GenerationOffset)
  RANGES(OffersSaveData, {"CurrentOfferId", SavedRange::PlaceOrNone}, {"CurrentOffer2Id", SavedRange::PlaceOrNone},
         {"GenerationOffset", SavedRange::ZoneOffset})
};
