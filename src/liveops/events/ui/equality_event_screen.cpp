#include "liveops/events/ui/equality_event_screen.h"

int EqualityEventScreen::SelectedEventScore() {
  // TODO(unbuilt): the `Score` of `SelectedEvent`'s `PlayerData`
  return 0;
}

void EqualityEventScreen::UpdateUI() {
  // TODO(unbuilt)
}

void EqualityEventScreen::OnGameEnded() {
  // TODO(unbuilt)
}
