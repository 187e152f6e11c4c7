#pragma once

#include <array>

#include "core/math.h"
#include "core/record.h"
#include "engine/render/picture.h"
#include "liveops/events/event_template.h"

// The live events' own values (assets/data/events.json): how often the events page may reload them, when a
// rogue-like run sends its deck along, how many upcoming events are listed, and each event type's picture and the
// place of its deadline on the page.
struct EventsData {
  static constexpr std::size_t kDeadlineLayouts = 4;

  int DataUpdateTimeout() const { return _dataUpdateTimeout; }
  // None for NO_TYPE.
  Picture GetEventImage(EventTemplate::EventType type) const;
  // 0 for PVP and NO_TYPE, 1 for PVE, 2 for rogue-like, 3 for equality.
  static int GetDeadlinePositionId(EventTemplate::EventType type);
  Vec2 GetDeadlinePosition(EventTemplate::EventType type) const;
  Vec2 GetDeadlineScale(EventTemplate::EventType type) const;

  void Validate() const;

  int _dataUpdateTimeout = 60;  // Seconds.
  int RogueLikeMinSecondsToSendDeck = 600;
  int MaxUpcomingEventsCount = 2;
  Picture _pvpRanksImage;
  Picture _pveWavesImage;
  Picture _rlMaxTimeImage;
  Picture _equalityImage;
  std::vector<Vec2> _deadlinePositions;
  std::vector<Vec2> _deadlineScales;

  RECORD(EventsData, _dataUpdateTimeout, RogueLikeMinSecondsToSendDeck, MaxUpcomingEventsCount, _pvpRanksImage,
         _pveWavesImage, _rlMaxTimeImage, _equalityImage, _deadlinePositions, _deadlineScales)
};
