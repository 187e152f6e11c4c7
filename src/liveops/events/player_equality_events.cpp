#include "liveops/events/player_equality_events.h"

#include "liveops/events/equality_data.h"

PlayerEqualityEvents::PlayerEqualityEvents(const EqualityData*) {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::Save(bool) const {
  // TODO(unbuilt)
}

EqualityData PlayerEqualityEvents::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerEqualityEvents::OnCardsCasted() {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::OnCardsMerged() {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::OnBossKilled() {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::OnMatchEnded(bool) {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::OnQuestTaken(const Quests::Progress&) {
  // TODO(unbuilt)
}

PlayerEqualityEvents::EventData* PlayerEqualityEvents::GetEventData(const EventCurrent&) {
  // TODO(unbuilt)
  return nullptr;
}

void PlayerEqualityEvents::CheckOutdatedEvents() {
  // TODO(unbuilt)
}

void PlayerEqualityEvents::PlayerSetsResult(const EventCurrent&, int) {
  // TODO(unbuilt)
}
