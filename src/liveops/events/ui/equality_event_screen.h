#pragma once

#include <memory>

#include "core/single.h"
#include "engine/ui/widget.h"

class EqualityEventCurrent;

// The screen of the equality events, in which everyone plays the same deck.
class EqualityEventScreen final : public Widget, public Single<EqualityEventScreen> {
 public:
  // The event on show; it stays set through a match, whose result is posted to it. Null when none is.
  static inline std::shared_ptr<EqualityEventCurrent> SelectedEvent;

  // The player's best time in the selected event, in seconds; 0 while they have no result in it.
  static int SelectedEventScore();

  // Shows `EventScreen::CurrentEvent` afresh.
  void UpdateUI();
  // The result of an equality match has been posted.
  void OnGameEnded();
};
