#include "progression/crafting/crafting_controller.h"

#include "battle/game.h"
#include "core/json.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/crafting_rewards_data.h"

namespace Crafting {
namespace {

const ResetEachRun reset(Controller::Database);

}  // namespace

Controller::Controller()
    : database_(Crafting::Database::Load("crafting")),
      rewards_(std::make_unique<RewardsData>(LoadAsset<RewardsData>("rune_drops"))) {
  Database = database_.get();
  rewards_->Init();
}

Controller::~Controller() {
  if (Database == database_.get()) Database = nullptr;
}

RuneCounts Controller::GetMatchReward(bool nonDrop, bool minimalRandom) {
  RuneCounts result;
  if (!Instance || !Database) return result;
  Random& random = Random::Rules();
  for (const RewardsData::Reward::RuneInfo& info : Instance->rewards_->GetReward(Game::GameTime).Runes) {
    const float chance = info.Chance();
    // Both ends are included: a chance of 1 drops every time.
    const float roll = random.Range(0, 1 << 16) / static_cast<float>((1 << 16) - 1);
    if (roll > chance || info.MinChanceNeeded > chance) {
      if (!nonDrop) info.OnDropSkipped();
      continue;
    }
    if (!nonDrop) info.OnDrop();
    const Rune& rune = Database->GetRandomRune(info.RuneRarity);
    const auto [least, most] = info.AmountRange;
    AddRunes(result, rune, minimalRandom ? least : random.Range(least, most + 1));
  }
  return result;
}

}  // namespace Crafting
