/*
 * Loads the crafting database and the rune drop table, publishes the database through a static
 * pointer, and rolls match rewards from both.
 */
#include "progression/crafting/crafting_controller.h"

#include "battle/game.h"
#include "core/json.h"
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
  // A controller created later may have published its own database, and that pointer must survive
  // this one's end.
  if (Database == database_.get()) Database = nullptr;
}

// Without a controller or a database the reward is empty.
RuneCounts Controller::GetMatchReward(bool nonDrop, bool minimalRandom) {
  if (!Instance || !Database) return {};
  return Instance->rewards_->Roll(Game::GameTime, *Database, nonDrop, minimalRandom);
}

}  // namespace Crafting
