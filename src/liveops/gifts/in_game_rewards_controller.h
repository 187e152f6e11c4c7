#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// The operators' gifts and the attendance bonus, which are offered when the main menu opens.
class InGameRewardsController final : public Component, public Single<InGameRewardsController> {
 public:
  // Some are waiting to be offered.
  static bool SuggestingRewards();
  static void SuggestOpenReward();
};
