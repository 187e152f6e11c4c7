/*
 * Turns raw database nodes into event objects, checking required values on the way in. A template
 * is built first and then filled with its optional groups; an event is joined to its template
 * through the index from IndexById, so templates have to be read and indexed before events. Bad
 * data is refused in two ways: templates, events and the player's own row throw, so that the
 * caller can log the key and go on, while a board row comes back null. Both kinds of row end in
 * the same EventPlayer constructor.
 */
#include "liveops/events/event_nodes.h"

#include <fmt/format.h>

#include <limits>

#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/reward_ranges.h"
#include "platform/database/database_value.h"

namespace EventNodes {
namespace {

constexpr int kSpecialDeckCards = 5;

std::int64_t OptionalInt64(const DatabaseValue& node, std::string_view key) {
  return node.Has(key) ? node.Int64(key) : 0;
}

// A key that is absent takes the fallback, but one that is present and malformed still throws
// through Int, so bad data is not mistaken for missing data.
int OptionalInt(const DatabaseValue& node, std::string_view key, int fallback = 0) {
  return node.Has(key) ? node.Int(key) : fallback;
}

// The stored level is the one shown, from 1; the records clamp it to the rarity's range.
int LevelOf(const DatabaseValue& deck, std::string_view key) { return std::max(deck.Int(key), 1) - 1; }

std::shared_ptr<const Deck> ReadSpecialDeck(const DatabaseValue& deck) {
  const Definitions& definitions = *Definitions::Instance;
  // A name that is no hero type falls back to the enumerator of value zero, and card types do the
  // same below; a missing key still throws and rejects the whole template.
  const HeroType heroType = ParseEnum<HeroType>(deck.Text("Hero/Type")).value_or(HeroType{});
  auto hero = std::make_shared<HeroData>(definitions.HeroOf(heroType), LevelOf(deck, "Hero/Level"), /*unlock=*/false);
  Deck::CardList cards;
  for (int i = 0; i < kSpecialDeckCards; ++i) {
    const CardType type = ParseEnum<CardType>(deck.Text(fmt::format("Cards/{}/Type", i))).value_or(CardType{});
    const int level = LevelOf(deck, fmt::format("Cards/{}/Level", i));
    cards.push_back(std::make_shared<CardData>(definitions.CardOf(type), level, /*unlock=*/true));
  }
  return std::make_shared<const Deck>(std::move(hero), std::move(cards), deck.Int("Crit"));
}

// A band that gives more than its type may pays nothing, with an error in the log: its prize is neither offered nor
// marked taken until the operators mend it, and the event shows and scores as before. An amount of 0 or less pays
// nothing either, and is never offered.
std::vector<EventTemplate::Reward> ReadRewards(const std::string& id, const DatabaseValue& rewards) {
  std::vector<EventTemplate::Reward> bands;
  for (const auto& [place, band] : rewards.Children()) {
    if (!band.Exists()) continue;
    EventTemplate::Reward& read =
        bands.emplace_back(DatabaseValue(place).Int(), band.Text("ChestType"), band.Int("Amount"));
    const auto most = EventTemplate::Reward::MostAmount(read.Type);
    // A type without a limit is kept as it is. Otherwise an amount equal to the limit still
    // passes: with a limit of 500, 500 is paid and 501 is not.
    if (!most || read.Amount <= *most) continue;
    Log::Error("[KRM]: The reward of template {} from place {} pays nothing: its amount is {}", id, read.Place,
               RewardRange::Excess(read.Amount, *most));
    // The band stays in the list with nothing to give, since dropping it would stretch the band
    // before it. With bands from places 1, 4 and 11, losing the second would give places 4 to 10
    // the prize of place 1.
    read = {read.Place, EventTemplate::Reward::RewardType::NOTHING, 0};
  }
  return bands;
}

int Days(const DatabaseValue& node, std::string_view key) {
  return RewardRange::Within(key, node.Int(key), RewardRange::kMostDays);
}

int Crystals(const DatabaseValue& node, std::string_view key, int most = RewardRange::kMostCrystals) {
  return RewardRange::Within(key, node.Int(key), most);
}

int Games(const DatabaseValue& node, std::string_view key) {
  return RewardRange::Within(key, node.Int(key), RewardRange::kMostGames);
}

// Only the text 1 counts as set; an absent flag, 0 or true all read as not set.
bool IsFlagSet(const DatabaseValue& node, std::string_view key) { return node.TryText(key) == "1"; }

// A stored score may be the lowest number there is, whose negation does not exist.
std::int64_t Negation(std::int64_t score) {
  return score == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -score;
}

}  // namespace

TemplateIndex IndexById(const std::vector<std::shared_ptr<EventTemplate>>& templates) {
  TemplateIndex index;
  // emplace keeps the first template of an id and ignores a later one with the same id.
  for (const auto& eventTemplate : templates) index.emplace(eventTemplate->Id, eventTemplate);
  return index;
}

std::shared_ptr<EventTemplate> ReadTemplate(const std::string& id, const DatabaseValue& node) {
  auto read = std::make_shared<EventTemplate>(
      id, node.Text("Name"), node.Text("Description"), node.Text("UpcomingDescription"), node.Text("Type"),
      node.Int("Order"), node.Int("IsActive") == 1, node.Int("AppVersion"), Days(node, "DurationInDays"),
      Days(node, "EventPostDuration"), node.Bool("RecreationEnabled"), Days(node, "RecreationInterval"),
      node.Int64("ActivationDate"), OptionalInt64(node, "LastEventEndDate"));
  if (node.Has("ParticipanceCost")) read->SetParticipanceData(Crystals(node, "ParticipanceCost"));
  // StartGamesCount decides for the whole group: once it is there, the other four keys are
  // required and a missing one throws. Without it all five stay at zero.
  if (node.Has("StartGamesCount")) {
    read->SetGamesData(Games(node, "StartGamesCount"), Crystals(node, "BaseCrystalsFund", RewardRange::kMostFund),
                       Games(node, "PlusGamesForAdsCount"), Games(node, "PlusGamesForCrystalsCount"),
                       Crystals(node, "PlusGamesForCrystalsCost"));
  }
  if (node.Has("SpecialDeck")) read->SetSpecialDeck(ReadSpecialDeck(node["SpecialDeck"]));
  read->SetRewards(ReadRewards(id, node["Rewards"]));
  return read;
}

std::shared_ptr<EventCurrent> ReadEvent(const std::string& id, const DatabaseValue& node,
                                        const TemplateIndex& templates) {
  // The template is looked up before the dates are read, so an event of an unknown template gives
  // null even when its other values are malformed.
  const auto found = templates.find(node.Text("Template"));
  if (found == templates.end()) return nullptr;
  const std::shared_ptr<EventTemplate>& eventTemplate = found->second;
  const std::int64_t start = node.Int64("StartDate");
  const std::int64_t end = node.Int64("EndDate");
  const bool ongoing = node.Int("Ongoing") == 1;
  if (eventTemplate->IsEquality()) {
    return std::make_shared<EqualityEventCurrent>(id, start, end, ongoing, eventTemplate,
                                                  node.Int64("PlayersCrystalsFund"));
  }
  return std::make_shared<EventCurrent>(id, start, end, ongoing, eventTemplate);
}

std::shared_ptr<EventPlayer> ReadBoardRow(const std::string& id, const DatabaseValue& node) {
  const auto rank = node.TryInt("Rank");
  const auto score = node.TryInt64("Score");
  const auto name = node.TryText("Name");
  // Absent optional keys take their defaults, while a present one that does not parse leaves the
  // optional empty and the row is refused below.
  const auto suspicions = node.Has("SuspicionsCount") ? node.TryInt("SuspicionsCount") : 0;
  const auto place = node.Has("Place") ? node.TryInt("Place") : EventPlayer::PlacePlaceholder;
  if (!name || !rank || !score || !node.TryInt64("NScore") || !suspicions || !place) return nullptr;
  return std::make_shared<EventPlayer>(id, *name, *rank, IsFlagSet(node, "VIP"), *score, Negation(*score), *suspicions,
                                       *place,
                                       /*gotReward=*/false);
}

std::shared_ptr<EventPlayer> ReadOwnRow(const std::string& id, const DatabaseValue& node) {
  const std::int64_t score = node.Int64("Score");
  static_cast<void>(node.Int64("NScore"));  // Required, though the row keeps the negation of its own score.
  return std::make_shared<EventPlayer>(id, node.Text("Name"), node.Int("Rank"), IsFlagSet(node, "VIP"), score,
                                       Negation(score), OptionalInt(node, "SuspicionsCount"),
                                       OptionalInt(node, "Place", EventPlayer::PlacePlaceholder),
                                       node.Int("GotReward") == 1);
}

}  // namespace EventNodes
