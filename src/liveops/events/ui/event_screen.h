#pragma once

#include <memory>

#include "core/single.h"
#include "engine/ui/widget.h"

class EventCurrent;

// One running event: its picture, texts and countdown, its board and the player's own row. Equality events are
// shown on the equality screen, whose board this fills as well.
class EventScreen final : public Widget, public Single<EventScreen> {
 public:
  // The event shown last.
  static inline std::shared_ptr<EventCurrent> CurrentEvent;

  void ShowEventDetails(const std::shared_ptr<EventCurrent>& event);
  // Fills the board and the own row of `CurrentEvent`.
  void LoadPlayers();
};
