#include "progression/passes/season_pass_progress.h"

#include "gamedata/player_data.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/season_pass_general_data.h"

namespace SeasonPass {

Progress::Progress(const SeasonPassData*) : MoneyBox(PlayerData::SeasonPassData->GetMoneyBoxMaxStars()) {
  // TODO(unbuilt)
}

void Progress::Save(bool) const {
  // TODO(unbuilt)
}

SeasonPassData Progress::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

int Progress::GetNextLevelStars() const {
  // TODO(unbuilt)
  return 0;
}

int Progress::GetAvailableItemsNumber() const {
  // TODO(unbuilt)
  return 0;
}

bool Progress::MoneyBoxFull() const { return MoneyBox >= PlayerData::SeasonPassData->GetMoneyBoxMaxStars(); }

int Progress::GetSecondsToNextMoneyBoxIncome() const {
  // TODO(unbuilt)
  return 0;
}

void Progress::CheckMoneyBoxStatus(bool) {
  // TODO(unbuilt)
}

int Progress::GetAvailableStarsInMoneybox() const {
  // TODO(unbuilt)
  return 0;
}

void Progress::PlusStars(int, bool, std::optional<Vec2>) {
  // TODO(unbuilt)
}

void Progress::ApplyReward(const Reward&, Vec2) {
  // TODO(unbuilt)
}

void Progress::FillMoneyBox(int) {
  // TODO(unbuilt)
}

void Progress::UpdateMoneyBox() {
  // TODO(unbuilt)
}

}  // namespace SeasonPass
