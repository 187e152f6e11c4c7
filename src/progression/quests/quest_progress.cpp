/*
 * Passes each event to the quest's template, which works out a new value, and brings that value
 * back through SetProgress. SetProgress clamps it, refreshes the bar and lets UpdateState raise
 * the completion event once. The template is shared and const, so the counter and both flags live
 * here.
 */
#include "progression/quests/quest_progress.h"

#include <algorithm>

#include "progression/quests/quest_template.h"

namespace Quests {

Progress::Progress(std::shared_ptr<const Template> task) : task_(std::move(task)) {}

int Progress::TargetValue() const { return task_->TargetValue(); }

void Progress::SetProgress(int value) {
  if (value == currentValue_) return;
  const int target = TargetValue();
  // The upper bound is kept at 0 or more because std::clamp needs its bounds in order. With a
  // target of 20, 25 is stored as 20 and -5 as 0.
  currentValue_ = std::clamp(value, 0, std::max(target, 0));
  // 2 of 8 gives 0.25. A target of 0 or less shows a full bar instead of dividing by it.
  progressValue_ = target > 0 ? static_cast<float>(currentValue_) / static_cast<float>(target) : 1;
  UpdateState();
}

void Progress::QuestCompleted() {
  // Set before the event goes out: listeners then see the quest as complete, and a nested call
  // back into it does not raise the event again.
  isComplete_ = true;
  QuestCompletedEvent.Raise(*this);
}

void Progress::RewardTaken() { isRewardTaken_ = true; }

// Raising the event again for a quest that was complete already would let two quests that wait for all the others
// set each other off for ever.
void Progress::UpdateState() {
  if (!isComplete_ && currentValue_ >= TargetValue()) QuestCompleted();
}

void Progress::OnMatchEnded(bool isWin, bool hasBonus) {
  SetProgress(task_->OnMatchEnded(currentValue_, isWin, hasBonus));
}
void Progress::OnChestOpened() { SetProgress(task_->OnChestOpened(currentValue_)); }
void Progress::OnAdWatched() { SetProgress(task_->OnAdWatched(currentValue_)); }
void Progress::OnBossKilled() { SetProgress(task_->OnBossKilled(currentValue_)); }
void Progress::OnMonsterKilled(const Monster& monster) { SetProgress(task_->OnMonsterKilled(currentValue_, monster)); }
void Progress::OnCardCrafted() { SetProgress(task_->OnCardCrafted(currentValue_)); }
void Progress::OnCardLevelUp(const CardData& card) { SetProgress(task_->OnCardLevelUp(currentValue_, card)); }
void Progress::OnCardLevelUp(const HeroData& hero) { SetProgress(task_->OnCardLevelUp(currentValue_, hero)); }
void Progress::OnGoldEarned(int earned) { SetProgress(task_->OnGoldEarned(currentValue_, earned)); }
void Progress::OnCardsCasted() { SetProgress(task_->OnCardCasted(currentValue_)); }
void Progress::OnCardsMerged() { SetProgress(task_->OnCardsMerged(currentValue_)); }
void Progress::OnCardFieldLevelMaxed() { SetProgress(task_->OnCardFieldLevelMaxed(currentValue_)); }
void Progress::OnManaSpent(int spent) { SetProgress(task_->OnManaSpent(currentValue_, spent)); }
void Progress::OnRunesBroken(int count) { SetProgress(task_->OnRuneBroke(currentValue_, count)); }
void Progress::OnStarsCollected(int amount) { SetProgress(task_->OnStarsCollected(currentValue_, amount)); }
// Can run inside another quest's completion event, and may complete this quest in turn.
void Progress::OnQuestCompleted(const ProgressList& allQuests) {
  SetProgress(task_->OnQuestCompleted(currentValue_, allQuests));
}

}  // namespace Quests
