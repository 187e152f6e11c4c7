#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "progression/daily/daily_reward_data.h"
#include "progression/daily/daily_rewards_save_data.h"

namespace DailyRewards {

// The rewards for coming back each day: the free main track, and three bonus tracks of chests, crystals and gold that
// run while the bought bonus lasts. Each day of a track is taken once; a track moves on by one day at the first start
// after a UTC midnight has passed since its claim, and stops at its last day. The state is class-wide.
class DailyRewardsManager final : public Component, public Single<DailyRewardsManager> {
 public:
  // One track.
  struct RewardsInfo {
    // Not taken yet, of a track that is running.
    bool CanTakeReward() const;
    // The last day is taken.
    bool GotAllRewards() const;
    bool IsLastDay() const { return CurrentReward >= std::ssize(Rewards) - 1; }

    // Moves on to the next day if the one taken lies before today, in UTC.
    void CheckClaimState(bool doSave);
    // Takes the current day and saves.
    void GotReward();
    // The UTC midnight after the last claim; without one, the earliest date.
    DateTime GetAvailabilityDate() const;

    int CurrentReward = 0;  // 0-based.
    bool HasGotReward = false;
    std::optional<DateTime> LastClaimTime;  // UTC.
    std::vector<DailyRewardData> Rewards;
    bool isBonus = false;
  };

  static RewardsInfo MainRewards;
  static RewardsInfo ChestsRewards;
  static RewardsInfo CrystalsRewards;
  static RewardsInfo GoldRewards;

  static inline bool BonusActivated = false;
  // A card kind by name, chosen on a card-pick day, which the rune days that follow give runes for.
  static inline std::string PickedCardType;

  // Raised when the bonus is bought, for the window that shows the tracks.
  static inline Signal<> OnBonusActivated;

  // Loads its days and the player's tracks.
  DailyRewardsManager();

  // Some track could be claimed when the tracks were loaded: the menu then opens with the window.
  static bool CanTakeSomething() { return canTakeSomething_; }
  // The tracks whose reward can be taken now, 0 to 4.
  static int GetAvailableRewardsCount();
  // In the order of the window's tabs: main, chests, crystals, gold.
  static RewardsInfo& Track(int index);
  static const std::string& BonusPrice();

  // Without a record it reads its local file.
  void Load(const DailyRewardsSaveData* saved);
  static void Save(bool toCloud);
  static DailyRewardsSaveData GetSaveSnapshot();

  // The purchase of the bonus: the three bonus tracks start again from their first day.
  static void ActivateBonus();
  // After every claim: the bonus ends once all three of its tracks are done.
  static void OnAdditionalRewardGot();
  // For testers: moves every track's last claim that many days back.
  static void SkipDays(int days);

 private:
  static void LoadTrack(RewardsInfo& track, const DailyRewardsSaveData::RewardsGroup& group);

  static inline bool canTakeSomething_ = false;
};

}  // namespace DailyRewards
