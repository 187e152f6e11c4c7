#include "progression/daily/daily_rewards_manager.h"

#include "core/reset_each_run.h"
#include "progression/daily/daily_rewards_save_data.h"

namespace DailyRewards {

DailyRewardsManager::RewardsInfo DailyRewardsManager::MainRewards;

namespace {

const ResetEachRun reset(DailyRewardsManager::MainRewards);

}  // namespace

DateTime DailyRewardsManager::RewardsInfo::GetAvailabilityDate() const {
  // TODO(unbuilt)
  return DateTime::Min();
}

bool DailyRewardsManager::CanTakeSomething() {
  // TODO(unbuilt)
  return false;
}

int DailyRewardsManager::GetAvailableRewardsCount() {
  // TODO(unbuilt)
  return 0;
}

bool DailyRewardsManager::BonusActivated() {
  // TODO(unbuilt)
  return false;
}

void DailyRewardsManager::Load(const DailyRewardsSaveData*) {
  // TODO(unbuilt)
}

void DailyRewardsManager::Save(bool) const {
  // TODO(unbuilt)
}

DailyRewardsSaveData DailyRewardsManager::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void DailyRewardsManager::SkipDays(int) {
  // TODO(unbuilt)
}

}  // namespace DailyRewards
