#include "liveops/events/ui/event_panel.h"

void EventPanel::SetData(const std::shared_ptr<EventCurrent>&) {
  // TODO(unbuilt)
}
