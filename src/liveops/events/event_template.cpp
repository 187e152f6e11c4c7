/*
 * Builds an event template from plain values, works out when its next event is due and finds the
 * prize for a final place. The next start is computed once, at construction, against the clock of
 * that moment. Prizes go through SetRewards first, because the lookup depends on the order it
 * makes.
 */
#include "liveops/events/event_template.h"

#include <fmt/format.h>

#include <algorithm>

EventTemplate::EventTemplate(std::string id, std::string nameKey, std::string descriptionKey,
                             std::string upcomingDescriptionKey, std::string_view type, std::int32_t order,
                             bool isActive, std::int32_t requiredAppVersion, std::int32_t durationInDays,
                             std::int32_t eventPostDuration, bool recreationEnabled, std::int32_t recreationInterval,
                             std::int64_t activationDate, std::int64_t lastEventEndDate)
    : Id(std::move(id)),
      NameKey(std::move(nameKey)),
      DescriptionKey(std::move(descriptionKey)),
      UpcomingDescriptionKey(std::move(upcomingDescriptionKey)),
      Order(order),
      Type(ParseEnum<EventType>(type).value_or(EventType::NO_TYPE)),
      ActivationDate(DateTime::FromUnixMilliseconds(activationDate)),
      LastEventEndDate(DateTime::FromUnixMilliseconds(std::max<std::int64_t>(lastEventEndDate, 0))),
      HasLasteventEndDate(lastEventEndDate > 0),
      RequiredAppVersion(requiredAppVersion),
      IsActive(isActive),
      DurationInDays(durationInDays),
      EventPostDuration(eventPostDuration),
      RecreationEnabled(recreationEnabled),
      RecreationInterval(recreationInterval) {
  // Runs in the body because it reads dates and settings that the initialisers above have to fill
  // first.
  CalculateNextEventStartDate();
}

void EventTemplate::SetGamesData(std::int32_t startGamesCount, std::int32_t baseCrystalsFund,
                                 std::int32_t plusGamesForAdsCount, std::int32_t plusGamesForCrystalsCount,
                                 std::int32_t plusGamesForCrystalsCost) {
  StartGamesCount = startGamesCount;
  BaseCrystalsFund = baseCrystalsFund;
  PlusGamesForAdsCount = plusGamesForAdsCount;
  PlusGamesForCrystalsCount = plusGamesForCrystalsCount;
  PlusGamesForCrystalsCost = plusGamesForCrystalsCost;
}

void EventTemplate::SetRewards(std::vector<Reward> rewards) {
  // Bands of equal place keep their given order, and the lookup then takes the last of them.
  std::ranges::stable_sort(rewards, {}, &Reward::Place);
  Rewards = std::move(rewards);
}

const EventTemplate::Reward& EventTemplate::GetRewardForPlace(std::int32_t place) const {
  const Reward* found = &Reward::Nothing;
  for (const Reward& band : Rewards) {
    // Stopping here relies on the ascending order. With bands from 1, 4 and 11, place 7 stops at
    // 11 and gets the band from 4. The returned reference points into Rewards, so it must not be
    // kept across SetRewards.
    if (band.Place > place) break;
    found = &band;
  }
  return *found;
}

void EventTemplate::CalculateNextEventStartDate() {
  NextEventStartDate = DateTime::Min();
  // A template that has not run waits for its activation date while that lies ahead. Recreation
  // counts from the last end, so an end on 1 May with an interval of 7 gives 8 May. With neither,
  // the minimum date stays.
  if (!HasLasteventEndDate && ActivationDate > DateTime::UtcNow()) {
    NextEventStartDate = ActivationDate;
  } else if (RecreationEnabled) {
    NextEventStartDate = LastEventEndDate.AddDays(RecreationInterval);
  }
}
