/*
 * Fills the static reward lists and the final chest's terms from the asset table, then answers
 * questions about the player's rating against them. The constructor has to run before anything
 * reads those statics, because they are empty until then. Each later load of player data runs
 * UpdateRewards, which brings the player's flags into the same lists.
 */
#include "progression/passes/vip_pass_rewards_manager.h"

#include <algorithm>

#include "core/json.h"
#include "core/reset_each_run.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/player_data.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/rank/player_rank.h"

namespace {

using Manager = VIPPassRewardsManager;
const ResetEachRun reset(Manager::FreeRewards, Manager::VIPRewards, Manager::FinalRewardChest,
                         Manager::PointsRequiredForFinalReward, Manager::MaxPoints);

// Before the player's rank exists the rating counts as 0, so the queries below can be called
// early.
int RatingPoints() { return PlayerData::Rank ? PlayerData::Rank->Points : 0; }

void RequireRising(const std::vector<VIPPassRewardData>& steps) {
  // True for a pair that fails to rise, equal ratings included, so finding no such pair proves a
  // strict order.
  const auto rises = [](const VIPPassRewardData& lower, const VIPPassRewardData& higher) {
    return lower.PointsRequired() >= higher.PointsRequired();
  };
  Require(std::ranges::adjacent_find(steps, rises) == steps.end(), "the steps need more rating one after another");
}

}  // namespace

void VIPPassRewardsManager::Table::Validate() const {
  Require(!_freeRewards.empty() && _freeRewards.size() == _vipRewards.size(),
          "the free and the VIP list have as many steps, and at least one");
  RequireRising(_freeRewards);
  RequireRising(_vipRewards);
  Require(pointsRequiredForFinalReward > 0, "the final chest has a price");
}

VIPPassRewardsManager::VIPPassRewardsManager() {
  const auto table = LoadAsset<Table>("vip_pass");
  FreeRewards = table._freeRewards;
  VIPRewards = table._vipRewards;
  FinalRewardChest = &ChestsManager::ChestOf(table.finalRewardChest);
  PointsRequiredForFinalReward = table.pointsRequiredForFinalReward;
  // The free list alone sets the top, and back() needs the non-empty list that Validate demands.
  MaxPoints = FreeRewards.back().PointsRequired();
  PlayerData::OnDataLoaded.Connect(*this, &VIPPassRewardsManager::UpdateRewards);
}

bool VIPPassRewardsManager::IsMaxLevel() { return RatingPoints() >= MaxPoints; }

int VIPPassRewardsManager::GetFinalRewardAvailableNumber() {
  const int points = RatingPoints();
  if (points <= MaxPoints || PointsRequiredForFinalReward <= 0) return 0;
  // Only whole chests count: with a top of 1000 and a price of 200, a rating of 1450 gives 450 /
  // 200 = 2.
  return (points - MaxPoints) / PointsRequiredForFinalReward;
}

void VIPPassRewardsManager::GetFinalRewardProgress(int& availablePoints, int& maxPoints) {
  availablePoints = std::max(0, RatingPoints() - MaxPoints);
  maxPoints = PointsRequiredForFinalReward;
}

bool VIPPassRewardsManager::CanPayThePrice(const ChestPriceData& price) {
  const int points = RatingPoints();
  return points > MaxPoints && points - MaxPoints >= price.Amount;
}

bool VIPPassRewardsManager::CanGetFinalReward() { return GetFinalRewardAvailableNumber() > 0; }

int VIPPassRewardsManager::NextRewardPoints(int points) {
  // The list rises, so the first step above the points is also the nearest one.
  const auto next =
      std::ranges::find_if(FreeRewards, [&](const RewardData& step) { return step.PointsRequired() > points; });
  return next == FreeRewards.end() ? points : next->PointsRequired();
}

void VIPPassRewardsManager::UpdateRewards() {
  // The flags go in first, since a load may have replaced the player's state and the table would
  // still hold the old ones.
  PlayerData::VIPPass->ApplyToTable();
  PlayerData::VIPPass->UpdateItemsState(false);
}
