#include "liveops/events/events_controller.h"

EventsController::EventsController() = default;
EventsController::~EventsController() = default;

void EventsController::OnUpdate() {
  // TODO(unbuilt)
}

void EventsController::LoadActualData(bool, Action) {
  // TODO(unbuilt)
}

void EventsController::ScheduleSelfDataLoading() {
  // TODO(unbuilt)
}

bool EventsController::TryGetCachedEventResults(const std::string&, int& score) {
  // TODO(unbuilt)
  score = 0;
  return false;
}

bool EventsController::SelfDataLoaded() {
  // TODO(unbuilt)
  return false;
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
