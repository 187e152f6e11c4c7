#include "progression/passes/vip_pass_rewards_manager.h"

bool VIPPassRewardsManager::CanPayThePrice(const ChestPriceData&) {
  // TODO(unbuilt)
  return false;
}

int VIPPassRewardsManager::GetFinalRewardAvailableNumber() {
  // TODO(unbuilt)
  return 0;
}

bool VIPPassRewardsManager::CanGetFinalReward() {
  // TODO(unbuilt)
  return false;
}

void VIPPassRewardsManager::TakeFinalReward(const Chest&, Vec2) {
  // TODO(unbuilt)
}
