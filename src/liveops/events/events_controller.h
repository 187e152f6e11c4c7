#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "liveops/events/event_current.h"
#include "liveops/events/event_template.h"

struct EventsData;
struct MatchReward;

// Reads the live events from the backend, and posts the player's scores to those that are running.
class EventsController final : public Component, public Single<EventsController> {
 public:
  using EventList = std::vector<std::shared_ptr<EventCurrent>>;
  using TemplateList = std::vector<std::shared_ptr<EventTemplate>>;

  // Rows asked for per board.
  static constexpr int LeaderboardPlayers = 20;

  EventsController();
  ~EventsController() override;

  // Templates, events, and the boards of those running; the player's own rows too when `loadSelfData`.
  static void LoadActualData(bool loadSelfData, Action onDataLoaded = {});
  // The player's own rows are read as soon as the events are there.
  static void ScheduleSelfDataLoading();
  // Writes that the player has taken the event's place reward.
  static void SendGotRewardState(const EventCurrent& event);
  // The last score that this device posted to the event, before it was clamped at 0.
  static bool TryGetCachedEventResults(const std::string& eventId, int& score);
  // Every event's own row has been read.
  static bool SelfDataLoaded();

  // These post what `PlayerData::LastMatchReward` holds.
  static void OnPVPMatchEnded();
  static void OnRogueLikeMatchEnded();
  static void OnEqualityMatchEnded();
  static void OnPVEWaveCompleted();

  // Empty until the first load; each load replaces them.
  static inline TemplateList EventsTemplates;
  static inline EventList EventsCurrent;
  static inline EventList EventsEnded;

 private:
  void OnUpdate() override;

  // TODO(unbuilt): the reload chain, the loads and the posts
};
