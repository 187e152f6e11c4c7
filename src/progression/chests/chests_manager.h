#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// Sells and gives chests, and draws what is in them.
class ChestsManager final : public Component, public Single<ChestsManager> {
 public:
  // The free chest that follows a few lost matches.
  static void GiveHelpChest();
};
