#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/date_time.h"
#include "core/owner.h"
#include "progression/quests/quest_progress.h"

class CardData;
class HeroData;
class Monster;
struct QuestsData;

// The player's daily and weekly quests. The daily list is drawn anew each local day and by the manual resets, with the
// daily gifts; the weekly list every seven days, from a pool that is used up before any quest comes back. Videos fill
// the ad chest. The game reports here whatever a quest might count; no clock renews the lists while the game runs,
// only a load or the quests window does.
class PlayerQuests : public Owner {
 public:
  static constexpr int DailyQuestsDaysInterval = 1;
  static constexpr int WeeklyQuestsDaysInterval = 7;

  // Without a record it reads its local file.
  explicit PlayerQuests(const QuestsData* saved = nullptr);

  void Load(const QuestsData* saved);
  void Save(bool saveToCloud) const;
  QuestsData GetSaveSnapshot() const;

  // From a match; the equality mode counts for none of these.
  void OnCardsCasted();
  void OnCardsMerged();
  void OnCardFieldLevelMaxed();
  // The change of mana, so a negative number.
  void OnManaSpent(int spent);
  void OnMonsterKilled(const Monster& monster);
  void OnBossKilled();
  // The flags are the video bonuses of PVP and PVE; only that of the match's own mode counts.
  void OnMatchEnded(bool isWin, bool pvpBonusActive, bool pveBonusActive);
  // Skipped too while the last match was an equality one.
  void OnGoldEarned(int amount);

  // That many chests, saved once.
  void OnChestOpened(int count = 1);
  // A rewarded video watched to the end.
  void OnAdWatched();
  void OnCardCrafted();
  void OnRunesBroken(int count);
  void OnStarsCollected(int collected);
  void OnCardLevelUp(const CardData& card);
  void OnHeroLevelUp(const HeroData& hero);

  // After the reward of a quest of either list was collected.
  void OnQuestTaken(const Quests::Progress& quest);
  // Daily gift `index` was taken.
  void OnRewardTaken(int index);
  void OnAdChestOpened();
  // The reward of the reset video: a new daily list while resets are left.
  void OnResetUsed();
  void MoreQuestsBought();
  // The tutorial's match is to win the first-win quest.
  void OnTutorialStarted();

  // Each renews its list when its time has come, and tells whether it did.
  bool CheckDailyQuestsExpiration(bool doCloudSave);
  bool CheckWeeklyQuestsExpiration(bool doCloudSave);
  // When each list runs out, in UTC.
  DateTime DailyQuestsDeadline() const;
  DateTime WeeklyQuestsDeadline() const;
  void ResetDailyQuestsAndRewards(bool manualReset, bool doCloudSave, bool firstGeneration);
  void ResetWeeklyQuests(bool doCloudSave);
  // Recounts the badges and refreshes the fight page's.
  void UpdateAvailableRewardsCount();

  bool IsResetAvailable() const { return AvailableResetsCount > 0; }
  // Whole ad chests that the videos have paid for.
  int GetAdChestsAvailable() const;
  // Daily and weekly rewards and ad chests that wait to be taken.
  int TotalAvailableRewardsCount() const { return totalAvailableRewardsCount_; }

  DateTime LastUpdateDate;  // Local midnights, in the zone that the device is in now.
  DateTime LastWeeklyUpdateDate;
  int AvailableDailyRewardsCount = 0;  // Gifts and daily quests.
  int AvailableWeeklyRewardsCount = 0;
  int AvailableResetsCount = 0;
  int MaxQuestsCount = 0;
  int MaxWeeklyQuestsCount = 0;
  bool MoreQuests = false;  // The extra quests are unlocked, for good.
  Quests::ProgressList CurrentQuests;
  Quests::ProgressList WeeklyQuests;
  std::deque<bool> DailyRewardsTaken;
  int AdsWatched = 0;
  int AdsRequiredForChest = 0;

 private:
  void LoadDaily(const QuestsData& data, bool& renewed);
  void LoadWeekly(const QuestsData& data, bool& renewed);
  std::shared_ptr<Quests::Progress> Listened(std::shared_ptr<Quests::Progress> quest);
  void StopListening(const Quests::ProgressList& quests);
  void OnQuestCompleted(Quests::Progress& completedQuest);
  // Both lists hear it, daily first; then the badges are recounted.
  template <class Hook>
  void Tell(Hook hook);
  // Saves are held while a load renews lists, and made once at its end.
  void SaveUnlessLoading(bool saveToCloud) const;

  std::vector<int> _usedWeeklyQuestIds;
  int totalAvailableRewardsCount_ = 0;
  bool isLoading_ = false;
};
