#pragma once

#include <memory>

#include "engine/ui/widget.h"

class EventCurrent;

// An entry of the events page: one running event, or one to come.
class EventPanel final : public Widget {
 public:
  // Binds a running event and fills the entry.
  void SetData(const std::shared_ptr<EventCurrent>& event);
};
