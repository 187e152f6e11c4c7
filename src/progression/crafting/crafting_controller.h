#pragma once

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/rune_counts.h"

namespace Crafting {

struct Database;

// Decides which runes a rogue-like run has earned.
class Controller final : public Component, public Single<Controller> {
 public:
  // For the match clock as it stands. `nonDrop` leaves the drop counters alone; `minimalRandom` takes the least
  // amounts.
  static RuneCounts GetMatchReward(bool nonDrop, bool minimalRandom);

  // TODO(unbuilt): set as the controller is created; null before.
  static inline const Crafting::Database* Database = nullptr;
};

}  // namespace Crafting
