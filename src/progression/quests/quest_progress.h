#pragma once

#include <memory>
#include <vector>

#include "core/signal.h"

class CardData;
class HeroData;
class Monster;

namespace Quests {

class Template;

// One quest of a list: a counter on its way to the template's target. It goes from open to complete to collected,
// and never back; a renewal replaces it.
class Progress {
 public:
  explicit Progress(std::shared_ptr<const Template> task);

  // Clamped to the target. Raises `QuestCompletedEvent` only as the quest turns complete.
  void SetProgress(int value);
  void QuestCompleted();
  // Marks it only: whoever collects grants the reward.
  void RewardTaken();
  void UpdateState();

  void OnMatchEnded(bool isWin, bool hasBonus);
  void OnChestOpened();
  void OnAdWatched();
  void OnBossKilled();
  void OnMonsterKilled(const Monster& monster);
  void OnCardCrafted();
  void OnCardLevelUp(const CardData& card);
  void OnCardLevelUp(const HeroData& hero);
  void OnGoldEarned(int earned);
  void OnCardsCasted();
  void OnCardsMerged();
  void OnCardFieldLevelMaxed();
  void OnManaSpent(int spent);
  void OnRunesBroken(int count);
  void OnStarsCollected(int amount);
  void OnQuestCompleted(const std::vector<std::shared_ptr<Progress>>& allQuests);

  const Template& Task() const { return *task_; }
  const std::shared_ptr<const Template>& SharedTask() const { return task_; }
  int TargetValue() const;
  bool IsComplete() const { return isComplete_; }
  bool IsRewardTaken() const { return isRewardTaken_; }
  bool CanTakeReward() const { return isComplete_ && !isRewardTaken_; }
  int CurrentValue() const { return currentValue_; }
  // From 0 to 1, for the bar.
  float ProgressValue() const { return progressValue_; }

  Signal<Progress&> QuestCompletedEvent;

 private:
  std::shared_ptr<const Template> task_;
  bool isComplete_ = false;
  bool isRewardTaken_ = false;
  int currentValue_ = 0;
  float progressValue_ = 0;
};

using ProgressList = std::vector<std::shared_ptr<Progress>>;

}  // namespace Quests
