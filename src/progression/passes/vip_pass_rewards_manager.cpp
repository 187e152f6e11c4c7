#include "progression/passes/vip_pass_rewards_manager.h"

bool VIPPassRewardsManager::CanPayThePrice(const ChestPriceData&) {
  // TODO(unbuilt)
  return false;
}

int VIPPassRewardsManager::GetFinalRewardAvailableNumber() {
  // TODO(unbuilt)
  return 0;
}
