#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

struct DailyRewardsSaveData;

namespace DailyRewards {

// The four tracks of rewards for coming back each day.
class DailyRewardsManager final : public Component, public Single<DailyRewardsManager> {
 public:
  static bool CanTakeSomething();
  static bool BonusActivated();

  // Without a record it reads its local file.
  void Load(const DailyRewardsSaveData* saved);
  void Save(bool doCloudSave) const;
  DailyRewardsSaveData GetSaveSnapshot() const;

  // Moves every track's last claim back, so that the next rewards are due.
  void SkipDays(int days);
};

}  // namespace DailyRewards
