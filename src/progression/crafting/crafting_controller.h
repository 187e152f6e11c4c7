#pragma once

#include <memory>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/rune_counts.h"

namespace Crafting {

struct Database;
struct RewardsData;

// Holds the crafting content, and decides which runes a rogue-like run has earned. It has to exist before the player's
// state is loaded.
class Controller final : public Component, public Single<Controller> {
 public:
  Controller();
  ~Controller() override;

  // For the match clock as it stands. `nonDrop` leaves the drop counters alone; `minimalRandom` takes the least
  // amounts.
  static RuneCounts GetMatchReward(bool nonDrop, bool minimalRandom);

  // Set as the controller is created; null before.
  static inline const Crafting::Database* Database = nullptr;

 private:
  std::unique_ptr<const Crafting::Database> database_;
  std::unique_ptr<RewardsData> rewards_;
};

}  // namespace Crafting
