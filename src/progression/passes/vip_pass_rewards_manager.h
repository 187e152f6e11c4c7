#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

struct ChestPriceData;

// The steps of the path to glory.
class VIPPassRewardsManager final : public Component, public Single<VIPPassRewardsManager> {
 public:
  // Only the rating beyond the last step can be spent.
  static bool CanPayThePrice(const ChestPriceData& price);
  // The final chests that this rating pays for.
  static int GetFinalRewardAvailableNumber();
};
