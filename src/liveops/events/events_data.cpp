/*
 * Maps an event type to its picture and to its slot in the two deadline lists. Position and scale
 * share one index, so both lists must follow the same order, and Validate makes sure that they
 * reach far enough for it.
 */
#include "liveops/events/events_data.h"

using EventType = EventTemplate::EventType;

Picture EventsData::GetEventImage(EventType type) const {
  switch (type) {
    case EventType::PVP_RATING_CHANGE: return _pvpRanksImage;
    case EventType::PVE_WAVES_COMPLETED: return _pveWavesImage;
    case EventType::ROGUE_LIKE_MAX_TIME: return _rlMaxTimeImage;
    case EventType::EQUALITY: return _equalityImage;
    case EventType::NO_TYPE: break;
  }
  return {};
}

int EventsData::GetDeadlinePositionId(EventType type) {
  switch (type) {
    case EventType::PVE_WAVES_COMPLETED: return 1;
    case EventType::ROGUE_LIKE_MAX_TIME: return 2;
    case EventType::EQUALITY: return 3;
    default: return 0;
  }
}

Vec2 EventsData::GetDeadlinePosition(EventType type) const {
  return _deadlinePositions.at(static_cast<std::size_t>(GetDeadlinePositionId(type)));
}

Vec2 EventsData::GetDeadlineScale(EventType type) const {
  return _deadlineScales.at(static_cast<std::size_t>(GetDeadlinePositionId(type)));
}

void EventsData::Validate() const {
  Require(_dataUpdateTimeout >= 0, "the reload timeout is not negative");
  Require(RogueLikeMinSecondsToSendDeck >= 0, "the deck threshold is not negative");
  Require(MaxUpcomingEventsCount >= 0, "the number of upcoming events is not negative");
  // The index runs from 0 to 3, so four entries in each list keep `at` from throwing. Further
  // entries pass the check and are not read by the getters here.
  Require(_deadlinePositions.size() >= kDeadlineLayouts && _deadlineScales.size() >= kDeadlineLayouts,
          "every event type has a deadline position and scale");
}
