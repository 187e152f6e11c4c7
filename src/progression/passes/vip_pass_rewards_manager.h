#pragma once

#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/vip_pass_reward_data.h"

struct ChestPriceData;

// The steps of the path to glory, from assets/data/vip_pass.json: step i is entry i of both lists, in rising order of
// the rating that each needs. Past the last step, the rating above it buys the final chest again and again. It has to
// exist before the player's state is built, whose record is sized by it.
class VIPPassRewardsManager final : public Component, public Single<VIPPassRewardsManager> {
 public:
  using RewardData = VIPPassRewardData;

  struct Table {
    void Validate() const;

    ChestsManager::Kind finalRewardChest = ChestsManager::Kind::GLORIOUS;
    int pointsRequiredForFinalReward = 0;  // Rating points, for one final chest.
    std::vector<RewardData> _freeRewards;
    std::vector<RewardData> _vipRewards;

    RECORD(Table, finalRewardChest, pointsRequiredForFinalReward, _freeRewards, _vipRewards)
  };

  VIPPassRewardsManager();

  static inline std::vector<RewardData> FreeRewards;
  static inline std::vector<RewardData> VIPRewards;
  static inline const Chest* FinalRewardChest = nullptr;
  static inline int PointsRequiredForFinalReward = 0;
  // The rating of the last step.
  static inline int MaxPoints = 0;

  static bool IsMaxLevel();
  // The final chests that this rating pays for.
  static int GetFinalRewardAvailableNumber();
  static void GetFinalRewardProgress(int& availablePoints, int& maxPoints);
  // Only the rating beyond the last step can be spent.
  static bool CanPayThePrice(const ChestPriceData& price);
  static bool CanGetFinalReward();
  // The rating of the first step above these points; the points themselves when there is none.
  static int NextRewardPoints(int points);

 private:
  // The player's flags, which a load has replaced, go into the table, and the steps reached meanwhile unlock.
  void UpdateRewards();
};
