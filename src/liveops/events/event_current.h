#pragma once

#include <memory>

#include "liveops/events/event_player.h"

// One running or ended event.
class EventCurrent {
 public:
  // The player's own row; null until it is loaded or posted.
  std::shared_ptr<EventPlayer> PlayerData;
};
