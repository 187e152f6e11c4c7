#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/enum_names.h"
#include "gamedata/deck.h"
#include "gamedata/event_reward.h"

// One kind of live event as the operators set it up under "events_templates": its texts, what it scores, when it
// runs, the equality settings and the rewards by final place.
class EventTemplate {
 public:
  enum class EventType { NO_TYPE, PVP_RATING_CHANGE, PVE_WAVES_COMPLETED, ROGUE_LIKE_MAX_TIME, EQUALITY };
  BOOST_DESCRIBE_NESTED_ENUM(EventType, NO_TYPE, PVP_RATING_CHANGE, PVE_WAVES_COMPLETED, ROGUE_LIKE_MAX_TIME, EQUALITY)

  // One band of final places, from `Place` up to the next band's.
  using Reward = EventReward;

  // Dates in Unix milliseconds; a last end of 0 or less means the template has not run yet. A type that names no
  // value is NO_TYPE.
  EventTemplate(std::string id, std::string nameKey, std::string descriptionKey, std::string upcomingDescriptionKey,
                std::string_view type, std::int32_t order, bool isActive, std::int32_t requiredAppVersion,
                std::int32_t durationInDays, std::int32_t eventPostDuration, bool recreationEnabled,
                std::int32_t recreationInterval, std::int64_t activationDate, std::int64_t lastEventEndDate);

  void SetParticipanceData(std::int32_t cost) { ParticipanceCost = cost; }
  void SetGamesData(std::int32_t startGamesCount, std::int32_t baseCrystalsFund, std::int32_t plusGamesForAdsCount,
                    std::int32_t plusGamesForCrystalsCount, std::int32_t plusGamesForCrystalsCost);
  void SetSpecialDeck(std::shared_ptr<const Deck> deck) { SpecialDeck = std::move(deck); }
  // Sorted by place.
  void SetRewards(std::vector<Reward> rewards);

  // The band whose first place is the last at or before it; `Reward::Nothing` before the first band.
  const Reward& GetRewardForPlace(std::int32_t place) const;

  bool IsPVP() const { return Type == EventType::PVP_RATING_CHANGE; }
  bool IsPVE() const { return Type == EventType::PVE_WAVES_COMPLETED; }
  bool IsRogueLike() const { return Type == EventType::ROGUE_LIKE_MAX_TIME; }
  bool IsEquality() const { return Type == EventType::EQUALITY; }

  std::string Id;
  std::string NameKey;
  std::string DescriptionKey;
  std::string UpcomingDescriptionKey;
  std::int32_t Order = 0;
  EventType Type = EventType::NO_TYPE;
  DateTime ActivationDate;      // UTC.
  DateTime NextEventStartDate;  // UTC; `DateTime::Min()` when none is due.
  DateTime LastEventEndDate;    // UTC; the Unix epoch when it has not run.
  bool HasLasteventEndDate = false;
  std::int32_t RequiredAppVersion = 0;  // The oldest build that shows its events.
  bool IsActive = false;
  std::int32_t DurationInDays = 0;
  std::int32_t EventPostDuration = 0;
  bool RecreationEnabled = false;
  std::int32_t RecreationInterval = 0;  // Days.
  // The equality settings: the entry fee in crystals, the fund it starts with, and the games it gives.
  std::int32_t ParticipanceCost = 0;
  std::int32_t BaseCrystalsFund = 0;
  std::int32_t StartGamesCount = 0;
  std::int32_t PlusGamesForAdsCount = 0;
  std::int32_t PlusGamesForCrystalsCount = 0;
  std::int32_t PlusGamesForCrystalsCost = 0;
  std::shared_ptr<const Deck> SpecialDeck;  // Everyone's deck in an equality event; null when there is none.
  std::vector<Reward> Rewards;              // By `Place`, ascending.

 private:
  void CalculateNextEventStartDate();
};
