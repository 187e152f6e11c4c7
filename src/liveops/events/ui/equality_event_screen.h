#pragma once

#include "engine/ui/widget.h"

// The screen of the equality events, in which everyone plays the same deck.
class EqualityEventScreen final : public Widget {
 public:
  // The player's best time in the selected event, in seconds; 0 while they have no result in it.
  static int SelectedEventScore() {
    // TODO(unbuilt): the `Score` of `SelectedEvent`'s `PlayerData`
    return 0;
  }
};
