#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

struct OffersSaveData;

// The special offers that are running: the saved state that `OffersMenu` shows.
class SpecialOffers final : public Component, public Single<SpecialOffers> {
 public:
  // Without a record it reads its local file.
  void Load(const OffersSaveData* saved);
  OffersSaveData GetSaveSnapshot() const;
};
