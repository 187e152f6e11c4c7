#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

struct ShopSaveData;

// The day's deals and which of them were bought: the saved state that `ShopMenu` shows.
class DailyDeals final : public Component, public Single<DailyDeals> {
 public:
  // Without a record it reads its local file.
  void Load(const ShopSaveData* saved);
  ShopSaveData GetSaveSnapshot() const;
};
