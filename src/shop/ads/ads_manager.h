#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// Shows rewarded videos, and pays each placement's reward.
class AdsManager final : public Component, public Single<AdsManager> {
 public:
  // Its reward is one help chest.
  static void GetFreePostMatchChest();
};
