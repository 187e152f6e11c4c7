#pragma once

#include <memory>
#include <vector>

#include "core/date_time.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "liveops/events/event_template.h"
#include "liveops/events/events_controller.h"
#include "progression/quests/quests_database.h"

// A running equality event as the events service would hold it: an entry fee of 50 crystals, 5 games, 2 more for a
// video and 3 for 40 crystals, a base fund of 1000 and the first five cards of the collection as everyone's deck.
struct EqualityEventOptions {
  std::string id = "eq_1";
  double daysLeft = 3;
  bool ongoing = true;
  bool withDeck = true;
};

inline std::shared_ptr<EqualityEventCurrent> MakeEqualityEvent(const EqualityEventOptions& options = {}) {
  const DateTime now = DateTime::UtcNow();
  auto settings =
      std::make_shared<EventTemplate>("equality", "Event_Equality_Name_Key", "Event_Equality_Description_Key", "",
                                      "EQUALITY", 3, true, 0, 7, 1, true, 7, now.AddDays(-30).ToUnixMilliseconds(), 0);
  settings->SetParticipanceData(50);
  settings->SetGamesData(5, 1000, 2, 3, 40);
  if (options.withDeck) {
    const std::vector<std::shared_ptr<CardData>> cards(PlayerData::AllCards.begin(), PlayerData::AllCards.begin() + 5);
    settings->SetSpecialDeck(std::make_shared<Deck>(PlayerData::AllHeroes.front(), cards));
  }
  return std::make_shared<EqualityEventCurrent>(options.id, now.AddDays(-1).ToUnixMilliseconds(),
                                                now.AddDays(options.daysLeft).ToUnixMilliseconds(), options.ongoing,
                                                settings, 200);
}

// What the events service would have read: these events run.
inline void SetRunningEvents(std::vector<std::shared_ptr<EventCurrent>> events) {
  EventsController::EventsCurrent = std::move(events);
}
