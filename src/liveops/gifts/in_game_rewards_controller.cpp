#include "liveops/gifts/in_game_rewards_controller.h"

bool InGameRewardsController::SuggestingRewards() {
  // TODO(unbuilt)
  return false;
}

void InGameRewardsController::SuggestOpenReward() {
  // TODO(unbuilt)
}
