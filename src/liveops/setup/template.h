#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "liveops/events/event_template.h"
#include "platform/database/database.h"

class DatabaseValue;

namespace EventsSetup {

// An event template as the operators edit it in the events setup tool: everything the game reads from its node under
// "events_templates", plus the pool of fixed decks that the backend deals from and the bands to be removed at the
// next push. The screens edit it in place; only a push writes it.
class Template {
 public:
  using EventType = EventTemplate::EventType;

  // The tool takes texts, or their keys, of at most so many characters, so that a text still fits where the game shows
  // it once shrunk: the name on its ribbon, the upcoming description on the name plate of the events page, the
  // description in the well of the event's screen.
  static constexpr int kLongestName = 32;
  static constexpr int kLongestUpcomingDescription = 60;
  static constexpr int kLongestDescription = 200;

  // One card of an equality deck, at its shown level (from 1).
  struct CardData {
    CardType Type = CardType::FIRE;
    std::int32_t Level = 1;
  };

  struct HeroData {
    HeroType Type = HeroType::QUEEN;
    std::int32_t Level = 1;
  };

  // One deck of the pool, or the fixed deck itself.
  struct Deck {
    static constexpr int kCards = 5;

    // FIRE, LIGHTNING, ICE, POISON and WIND with QUEEN, all at level 7, crit 100.
    static std::shared_ptr<Deck> New();
    // The same kinds, levels and crit; the copy is not from the pool, so its id is 0.
    std::shared_ptr<Deck> Copy() const;

    // The pool entry it was read from; it only orders a pool as read.
    std::int32_t Id = 0;
    std::array<CardData, kCards> Cards;
    HeroData Hero;
    std::int32_t Crit = 0;
  };

  // One band of final places.
  struct Reward {
    using RewardType = EventTemplate::Reward::RewardType;

    // Place 0, nothing, 0.
    static const Reward Nothing;

    Reward() = default;
    Reward(std::int32_t place, RewardType type, std::int32_t amount) : Place(place), Type(type), Amount(amount) {}
    // A kind that names no value is NOTHING.
    Reward(std::int32_t place, std::string_view type, std::int32_t amount);

    std::shared_ptr<Reward> GetClone() const { return std::make_shared<Reward>(*this); }
    // "Place: 1. Type: CHEST_EPIC. Amount: 2"
    std::string ToString() const;

    std::int32_t Place = 0;  // From 1.
    RewardType Type = RewardType::NOTHING;
    std::int32_t Amount = 0;
  };

  using RewardList = std::vector<std::shared_ptr<Reward>>;
  using DeckList = std::vector<std::shared_ptr<Deck>>;

  // What the backend keeps in "LastEventId" while no event has been made from the template.
  static constexpr const char* kNoEvent = "-";

  // LastEventId "-", CurrentDeckId -1, PVP_RATING_CHANGE, and nothing else.
  Template() = default;

  // Reads one node of "events_templates". Throws `std::invalid_argument`, naming the key, when a key that the tool
  // needs is missing or does not parse. A band's amount above what its type may give reads as that most.
  static std::shared_ptr<Template> Read(const std::string& id, const DatabaseValue& node);

  bool IsRogueLike() const { return Type == EventType::ROGUE_LIKE_MAX_TIME; }
  bool IsEquality() const { return Type == EventType::EQUALITY; }
  // Whether "LastEventId" names an event: "-", an empty text and a text with a slash or a control character name
  // none.
  bool HasLastEvent() const;

  // An equality template without a pool gets one new deck, which also becomes its fixed deck if it has none.
  void SetType(EventType type);
  // In UTC. The Unix time stops at 0 for dates before 1970.
  void SetActivationDate(DateTime date);
  void SetParticipanceData(std::int32_t cost) { ParticipanceCost = cost; }
  void SetGamesData(std::int32_t startCount, std::int32_t baseCrystalsFund, std::int32_t adsCount,
                    std::int32_t crystalsCount, std::int32_t crystalsCost);
  void SetSpecialDeck(std::shared_ptr<Deck> deck) { SpecialDeck = std::move(deck); }
  // Orders the pool by deck id, keeping ties as they come. Without a fixed deck, entry `currentId` becomes it.
  void SetDecksPool(DeckList pool, std::int32_t currentId);
  std::shared_ptr<Deck> CreateNewDeck();
  void RemoveDeck(std::shared_ptr<Deck> deck);

  // Sorted by place.
  void SetRewards(RewardList rewards);
  // Keeps the bands sorted by place.
  void AddReward(std::shared_ptr<Reward> reward);
  // The band's place is removed at the next push.
  void RemoveReward(std::shared_ptr<Reward> reward);
  // The old place is removed at the next push, unless a band holds it again by then. The bands are not sorted again.
  void ChangeRewardPlace(const std::shared_ptr<Reward>& reward, std::int32_t newPlace);
  // After the last band in list order, or 1.
  std::int32_t GetPlaceForNextReward() const;

  // A copy under another key that has made no events yet, with copies of the decks and bands.
  std::shared_ptr<Template> GetClone(const std::string& newId) const;
  // The partial update of the template's node; a value that is nothing removes its key. "LastEventId" belongs to the
  // backend once the template is stored, so only a new template writes it.
  DatabaseChanges GetSaveData(bool isNew) const;

  std::string Id;
  std::string NameKey;
  std::string DescriptionKey;
  std::optional<std::string> UpcomingDescriptionKey;  // None is a removal; the empty text is a value.
  std::int32_t Order = 0;
  EventType Type = EventType::PVP_RATING_CHANGE;
  std::int32_t RequiredAppVersion = 0;
  bool IsActive = false;
  std::int32_t DurationInDays = 0;  // Days.
  std::int32_t EventPostDuration = 0;
  DateTime ActivationDate;              // UTC.
  std::int64_t ActivationDateUnix = 0;  // Unix milliseconds.
  bool RecreationEnabled = false;
  std::int32_t RecreationInterval = 0;  // Days.
  std::int32_t ParticipanceCost = 0;    // Crystals.
  std::int32_t BaseCrystalsFund = 0;
  std::int32_t StartGamesCount = 0;
  std::int32_t PlusGamesForAdsCount = 0;
  std::int32_t PlusGamesForCrystalsCount = 0;
  std::int32_t PlusGamesForCrystalsCost = 0;
  std::shared_ptr<Deck> SpecialDeck;
  std::optional<DeckList> DecksPool;
  std::int32_t CurrentDeckId = -1;  // Into the pool; -1 for none. The backend sets it.
  std::string LastEventId = kNoEvent;
  RewardList Rewards;
  RewardList deletedRewards;
  // The largest pool since the read: entries past the pool's size up to it are removed at the next push.
  std::int32_t maxDeckPoolSize = 0;
};

}  // namespace EventsSetup
