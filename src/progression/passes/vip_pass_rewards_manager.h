#pragma once

#include "core/math.h"
#include "core/single.h"
#include "engine/scene/component.h"

class Chest;
struct ChestPriceData;

// The steps of the path to glory.
class VIPPassRewardsManager final : public Component, public Single<VIPPassRewardsManager> {
 public:
  // Only the rating beyond the last step can be spent.
  static bool CanPayThePrice(const ChestPriceData& price);
  // The final chests that this rating pays for.
  static int GetFinalRewardAvailableNumber();
  static bool CanGetFinalReward();
  // Grants one final chest, which the chest window has paid for.
  static void TakeFinalReward(const Chest& chest, Vec2 origin);
};
