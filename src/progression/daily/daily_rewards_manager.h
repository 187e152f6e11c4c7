#pragma once

#include <vector>

#include "core/date_time.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "progression/daily/daily_reward_data.h"

struct DailyRewardsSaveData;

namespace DailyRewards {

// The four tracks of rewards for coming back each day.
class DailyRewardsManager final : public Component, public Single<DailyRewardsManager> {
 public:
  // One track.
  struct RewardsInfo {
    // The UTC midnight after the last claim; without one, the earliest date.
    DateTime GetAvailabilityDate() const;

    int CurrentReward = -1;  // -1 while there is no track.
    bool HasGotReward = false;
    std::vector<DailyRewardData> Rewards;
  };

  static RewardsInfo MainRewards;

  static bool CanTakeSomething();
  static bool BonusActivated();
  // The tracks whose reward can be taken now.
  static int GetAvailableRewardsCount();

  // Without a record it reads its local file.
  void Load(const DailyRewardsSaveData* saved);
  void Save(bool doCloudSave) const;
  DailyRewardsSaveData GetSaveSnapshot() const;

  // Moves every track's last claim back, so that the next rewards are due.
  void SkipDays(int days);
};

}  // namespace DailyRewards
