#include "progression/passes/season_pass_progress.h"

#include "progression/passes/season_pass_data.h"

namespace SeasonPass {

Progress::Progress(const SeasonPassData*) {
  // TODO(unbuilt)
}

void Progress::Save(bool) const {
  // TODO(unbuilt)
}

SeasonPassData Progress::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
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

}  // namespace SeasonPass
