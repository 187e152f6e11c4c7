#include "liveops/events/events_controller.h"

void EventsController::LoadActualData(bool, Action) {
  // TODO(unbuilt)
}

void EventsController::ScheduleSelfDataLoading() {
  // TODO(unbuilt)
}

void EventsController::OnPVPMatchEnded() {
  // TODO(unbuilt)
}

void EventsController::OnRogueLikeMatchEnded() {
  // TODO(unbuilt)
}

void EventsController::OnEqualityMatchEnded() {
  // TODO(unbuilt)
}

void EventsController::OnPVEWaveCompleted() {
  // TODO(unbuilt)
}

void EventsController::SendGotRewardState(const EventCurrent&) {
  // TODO(unbuilt)
}
