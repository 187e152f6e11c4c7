#pragma once

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"

class EventCurrent;

// Reads the live events from the backend, and posts the player's scores to those that are running.
class EventsController final : public Component, public Single<EventsController> {
 public:
  static void LoadActualData(bool loadSelfData, Action onDataLoaded = {});
  // The player's own rows are read as soon as the events are there.
  static void ScheduleSelfDataLoading();
  // Writes that the player has taken the event's place reward.
  static void SendGotRewardState(const EventCurrent& event);

  // These post what `PlayerData::LastMatchReward` holds.
  static void OnPVPMatchEnded();
  static void OnRogueLikeMatchEnded();
  static void OnEqualityMatchEnded();
  static void OnPVEWaveCompleted();
};
