#include "liveops/events/ui/event_screen.h"

void EventScreen::ShowEventDetails(const std::shared_ptr<EventCurrent>&) {
  // TODO(unbuilt)
}

void EventScreen::LoadPlayers() {
  // TODO(unbuilt)
}
