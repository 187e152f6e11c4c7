/*
 * Turns a database node into an editable event template, and the edited template back into one
 * partial update. Read() fills the fields, sets up the decks of an equality template and sorts the
 * bands; setters then change the object in memory, and GetSaveData() lists what a push writes.
 * Removals have to be remembered until that push: `deletedRewards` holds bands whose places were
 * given up, and `maxDeckPoolSize` tells how far the stored pool may reach. Decks and bands are
 * shared pointers, matched by identity, not by content.
 */
#include "liveops/setup/template.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/database/database_value.h"

namespace EventsSetup {
namespace {

constexpr std::int32_t kNewDeckLevel = 7;
constexpr std::int32_t kNewDeckCrit = 100;
constexpr std::array kNewDeckCards{CardType::FIRE, CardType::LIGHTNING, CardType::ICE, CardType::POISON,
                                   CardType::WIND};

// Stable, so bands on the same place keep their order. Each pointer is followed, so the list must
// hold no null band.
void SortByPlace(Template::RewardList& rewards) {
  std::ranges::stable_sort(rewards, {}, [](const auto& reward) { return reward->Place; });
}

// A deck node holds "Crit", "Hero/Type", "Hero/Level" and "Cards/<i>/Type" and "Cards/<i>/Level". A kind that names
// nothing is the first kind.
std::shared_ptr<Template::Deck> ReadDeck(const DatabaseValue& node) {
  auto deck = std::make_shared<Template::Deck>();
  deck->Crit = node.Int("Crit");
  deck->Hero = {ParseEnum<HeroType>(node.Text("Hero/Type")).value_or(HeroType::QUEEN), node.Int("Hero/Level")};
  for (int i = 0; i < Template::Deck::kCards; ++i) {
    const std::string card = fmt::format("Cards/{}/", i);
    deck->Cards[static_cast<std::size_t>(i)] = {ParseEnum<CardType>(node.Text(card + "Type")).value_or(CardType::FIRE),
                                                node.Int(card + "Level")};
  }
  return deck;
}

// The paths mirror those of ReadDeck(), so a key changed in one must change in the other. With the
// prefix "DecksPool/2" the first card's kind goes to "DecksPool/2/Cards/0/Type".
void WriteDeck(const std::string& prefix, const Template::Deck& deck, DatabaseChanges& changes) {
  for (int i = 0; i < Template::Deck::kCards; ++i) {
    const Template::CardData& card = deck.Cards[static_cast<std::size_t>(i)];
    changes[fmt::format("{}/Cards/{}/Type", prefix, i)] = std::string(EnumName(card.Type));
    changes[fmt::format("{}/Cards/{}/Level", prefix, i)] = card.Level;
  }
  changes[prefix + "/Hero/Type"] = std::string(EnumName(deck.Hero.Type));
  changes[prefix + "/Hero/Level"] = deck.Hero.Level;
  changes[prefix + "/Crit"] = deck.Crit;
}

}  // namespace

const Template::Reward Template::Reward::Nothing;

std::shared_ptr<Template::Deck> Template::Deck::New() {
  auto deck = std::make_shared<Deck>();
  for (std::size_t i = 0; i < kNewDeckCards.size(); ++i) deck->Cards[i] = {kNewDeckCards[i], kNewDeckLevel};
  deck->Hero = {HeroType::QUEEN, kNewDeckLevel};
  deck->Crit = kNewDeckCrit;
  return deck;
}

std::shared_ptr<Template::Deck> Template::Deck::Copy() const {
  auto copy = std::make_shared<Deck>(*this);
  copy->Id = 0;
  return copy;
}

Template::Reward::Reward(std::int32_t place, std::string_view type, std::int32_t amount)
    : Reward(place, ParseEnum<RewardType>(type).value_or(RewardType::NOTHING), amount) {}

std::string Template::Reward::ToString() const {
  return fmt::format("Place: {}. Type: {}. Amount: {}", Place, EnumName(Type), Amount);
}

std::shared_ptr<Template> Template::Read(const std::string& id, const DatabaseValue& node) {
  auto read = std::make_shared<Template>();
  read->Id = id;
  read->LastEventId = node.Text("LastEventId");
  read->NameKey = node.Text("Name");
  read->DescriptionKey = node.Text("Description");
  read->UpcomingDescriptionKey = node.Text("UpcomingDescription");
  read->RequiredAppVersion = node.Int("AppVersion");
  read->Order = node.Int("Order");
  const std::string type = node.Text("Type");
  read->Type = ParseEnum<EventType>(type).value_or(EventType::NO_TYPE);
  read->DurationInDays = node.Int("DurationInDays");
  read->EventPostDuration = node.Int("EventPostDuration");
  read->RecreationEnabled = node.Bool("RecreationEnabled");
  read->RecreationInterval = node.Int("RecreationInterval");
  // The number 1 switches a template on; 0, 2 or another number reads as inactive.
  read->IsActive = node.Int("IsActive") == 1;
  read->ActivationDateUnix = node.Int64("ActivationDate");
  read->ActivationDate = DateTime::FromUnixMilliseconds(read->ActivationDateUnix);
  // Both start out as one new deck, so an equality template has a fixed deck and a pool even when
  // its node stores neither.
  if (read->IsEquality()) {
    read->SpecialDeck = Deck::New();
    read->DecksPool = DeckList{read->SpecialDeck};
  }
  // For other types these costs and counts are not read and stay 0, even if the node has them.
  if (type == "EQUALITY") {
    read->SetParticipanceData(node.Int("ParticipanceCost"));
    read->SetGamesData(node.Int("StartGamesCount"), node.Int("BaseCrystalsFund"), node.Int("PlusGamesForAdsCount"),
                       node.Int("PlusGamesForCrystalsCount"), node.Int("PlusGamesForCrystalsCost"));
    if (node.Has("SpecialDeck")) read->SetSpecialDeck(ReadDeck(node["SpecialDeck"]));
    const std::int32_t currentDeckId = node.Int("CurrentDeckId");
    DeckList pool;
    if (node.Has("DecksPool")) {
      for (const auto& [key, entry] : node["DecksPool"].Children()) {
        if (!entry.Exists()) continue;
        auto deck = ReadDeck(entry);
        // The key becomes a number so that SetDecksPool() puts deck 10 after deck 2; sorted as
        // text, "10" would come first.
        deck->Id = DatabaseValue(key).Int();
        pool.push_back(std::move(deck));
      }
    } else {
      // The pool then shares the fixed deck itself, not a copy: an edit of one shows in the other,
      // and GetClone() keeps that link.
      pool.push_back(read->SpecialDeck);
    }
    read->SetDecksPool(std::move(pool), currentDeckId);
  }
  RewardList bands;
  for (const auto& [place, band] : node["Rewards"].Children()) {
    if (!band.Exists()) continue;
    // In this loop `read` is the new band and hides the template. The key under "Rewards" is the
    // band's place. With a most of 2, an amount of 5 becomes 2, while 1 stays 1.
    auto& read = bands.emplace_back(
        std::make_shared<Reward>(DatabaseValue(place).Int(), band.Text("ChestType"), band.Int("Amount")));
    // The game refuses a template whose band gives more than its type may: what the tool shows and pushes is the most.
    if (const auto most = EventReward::MostAmount(read->Type)) read->Amount = std::min(read->Amount, *most);
  }
  read->SetRewards(std::move(bands));
  return read;
}

bool Template::HasLastEvent() const {
  // A slash would lead into a deeper node of the database path. The characters are then compared
  // as unsigned, since a signed char makes the bytes of non-ASCII UTF-8 letters negative, and they
  // would count as control characters.
  if (LastEventId.empty() || LastEventId == kNoEvent || LastEventId.find('/') != std::string::npos) return false;
  // A key with a control character names no node either, and must not throw when the board is asked for.
  return std::ranges::none_of(LastEventId, [](unsigned char c) { return c < ' '; });
}

void Template::SetType(EventType type) {
  Type = type;
  // An existing pool is left alone, so switching an equality template to another type and back
  // keeps its decks as edited.
  if (type != EventType::EQUALITY || DecksPool) return;
  auto deck = Deck::New();
  DecksPool = DeckList{deck};
  if (!SpecialDeck) SpecialDeck = deck;
}

void Template::SetActivationDate(DateTime date) {
  ActivationDate = date;
  ActivationDateUnix = std::max<std::int64_t>(date.ToUnixMilliseconds(), 0);
}

void Template::SetGamesData(std::int32_t startCount, std::int32_t baseCrystalsFund, std::int32_t adsCount,
                            std::int32_t crystalsCount, std::int32_t crystalsCost) {
  StartGamesCount = startCount;
  BaseCrystalsFund = baseCrystalsFund;
  PlusGamesForAdsCount = adsCount;
  PlusGamesForCrystalsCount = crystalsCount;
  PlusGamesForCrystalsCost = crystalsCost;
}

void Template::SetDecksPool(DeckList pool, std::int32_t currentId) {
  // Sorting comes first because `currentId` is a position in the ordered pool: with ids 2, 0, 1
  // and a `currentId` of 2, the deck with id 2 is taken.
  std::ranges::stable_sort(pool, {}, [](const auto& deck) { return deck->Id; });
  if (currentId >= 0 && !SpecialDeck && currentId < std::ssize(pool)) {
    SpecialDeck = pool[static_cast<std::size_t>(currentId)];
  }
  CurrentDeckId = currentId;
  // The size has to be taken before the pool is moved away.
  maxDeckPoolSize = static_cast<std::int32_t>(pool.size());
  DecksPool = std::move(pool);
}

std::shared_ptr<Template::Deck> Template::CreateNewDeck() {
  if (!DecksPool) DecksPool.emplace();
  auto deck = Deck::New();
  DecksPool->push_back(deck);
  // The mark rises with the pool, and RemoveDeck() does not lower it: three decks, one added and
  // one removed, leave it at 4, and the push then clears "DecksPool/3".
  maxDeckPoolSize = std::max(maxDeckPoolSize, static_cast<std::int32_t>(DecksPool->size()));
  return deck;
}

// By value: the deck may be an element of the pool itself, which the erasing moves.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Template::RemoveDeck(std::shared_ptr<Deck> deck) {
  // Compares pointers, so another deck with the same cards stays. If this is also the fixed deck,
  // SpecialDeck still holds it.
  if (DecksPool) std::erase(*DecksPool, deck);
}

void Template::SetRewards(RewardList rewards) {
  Rewards = std::move(rewards);
  SortByPlace(Rewards);
}

void Template::AddReward(std::shared_ptr<Reward> reward) {
  Rewards.push_back(std::move(reward));
  SortByPlace(Rewards);
}

// By value, for the same reason.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Template::RemoveReward(std::shared_ptr<Reward> reward) {
  // A band that is not in the list is not recorded, so a repeated call adds no second removal.
  if (std::erase(Rewards, reward) > 0) deletedRewards.push_back(reward);
}

void Template::ChangeRewardPlace(const std::shared_ptr<Reward>& reward, std::int32_t newPlace) {
  // The clone must be made before the place changes, since it carries the old place to the push:
  // moving a band from 3 to 5 records a removal of "Rewards/3".
  deletedRewards.push_back(reward->GetClone());
  reward->Place = newPlace;
}

std::int32_t Template::GetPlaceForNextReward() const { return Rewards.empty() ? 1 : Rewards.back()->Place + 1; }

std::shared_ptr<Template> Template::GetClone(const std::string& newId) const {
  auto copy = std::make_shared<Template>();
  copy->Id = newId;
  copy->NameKey = NameKey;
  copy->DescriptionKey = DescriptionKey;
  copy->UpcomingDescriptionKey = UpcomingDescriptionKey;
  copy->Type = Type;
  copy->RequiredAppVersion = RequiredAppVersion;
  copy->Order = Order;
  copy->IsActive = IsActive;
  copy->DurationInDays = DurationInDays;
  copy->EventPostDuration = EventPostDuration;
  copy->RecreationEnabled = RecreationEnabled;
  copy->RecreationInterval = RecreationInterval;
  copy->ActivationDate = ActivationDate;
  copy->ActivationDateUnix = ActivationDateUnix;
  copy->StartGamesCount = StartGamesCount;
  copy->BaseCrystalsFund = BaseCrystalsFund;
  copy->ParticipanceCost = ParticipanceCost;
  copy->PlusGamesForAdsCount = PlusGamesForAdsCount;
  copy->PlusGamesForCrystalsCount = PlusGamesForCrystalsCount;
  copy->PlusGamesForCrystalsCost = PlusGamesForCrystalsCost;
  copy->LastEventId = kNoEvent;
  // The copy's decks are its own: an edit of one template's deck must not change the other's. A fixed deck that is
  // one of the pool's stays that entry of the copied pool.
  std::shared_ptr<Deck> special = SpecialDeck ? SpecialDeck->Copy() : nullptr;
  if (DecksPool) {
    DeckList pool;
    for (const auto& deck : *DecksPool) {
      pool.push_back(deck->Copy());
      // Copy() makes a new object, so the link between pool and fixed deck is found by the old
      // pointers and made again with the new ones.
      if (deck == SpecialDeck) special = pool.back();
    }
    // The copies all have id 0, so the stable sort inside leaves them in the source's order.
    // Passing -1 picks no fixed deck; that is set right after.
    copy->SetDecksPool(std::move(pool), -1);
  }
  copy->SpecialDeck = special;
  for (const auto& reward : Rewards) copy->Rewards.push_back(reward->GetClone());
  for (const auto& reward : deletedRewards) copy->deletedRewards.push_back(reward->GetClone());
  return copy;
}

DatabaseChanges Template::GetSaveData(bool isNew) const {
  DatabaseChanges changes{
      {"Name", NameKey},
      {"Description", DescriptionKey},
      {"UpcomingDescription", UpcomingDescriptionKey ? DatabaseValue(*UpcomingDescriptionKey) : DatabaseValue()},
      {"AppVersion", RequiredAppVersion},
      {"Type", std::string(EnumName(Type))},
      {"Order", std::to_string(Order)},
      {"DurationInDays", DurationInDays},
      {"EventPostDuration", EventPostDuration},
      {"RecreationEnabled", RecreationEnabled ? "True" : "False"},
      {"RecreationInterval", RecreationInterval},
      {"IsActive", IsActive ? 1 : 0},
      {"ActivationDate", ActivationDateUnix},
      {"StartGamesCount", StartGamesCount},
      {"BaseCrystalsFund", BaseCrystalsFund},
      {"ParticipanceCost", ParticipanceCost},
      {"PlusGamesForAdsCount", PlusGamesForAdsCount},
      {"PlusGamesForCrystalsCount", PlusGamesForCrystalsCount},
      {"PlusGamesForCrystalsCost", PlusGamesForCrystalsCost},
  };
  if (isNew) changes["LastEventId"] = LastEventId;
  if (DecksPool && IsEquality()) {
    // Other values are the backend's own and are not written back.
    if (CurrentDeckId == -1) changes["CurrentDeckId"] = -1;
    // Clears stored entries past the end of the pool: with 3 decks and a mark of 5, "DecksPool/3"
    // and "DecksPool/4" are removed. The decks are then written by position, not by id, so they
    // run from 0 without gaps.
    for (auto i = static_cast<std::int32_t>(DecksPool->size()); i < maxDeckPoolSize; ++i) {
      changes[fmt::format("DecksPool/{}", i)] = DatabaseValue();
    }
    for (std::size_t j = 0; j < DecksPool->size(); ++j)
      WriteDeck(fmt::format("DecksPool/{}", j), *(*DecksPool)[j], changes);
  }
  if (SpecialDeck) WriteDeck("SpecialDeck", *SpecialDeck, changes);
  for (const auto& reward : deletedRewards) changes[fmt::format("Rewards/{}", reward->Place)] = DatabaseValue();
  for (const auto& reward : Rewards) {
    const std::string band = fmt::format("Rewards/{}", reward->Place);
    // Must follow the removals above, so that a place given up and taken again counts as taken. If
    // one band left place 3 and another now holds it, the removal of "Rewards/3" is dropped; the
    // update would otherwise both remove that node and write beneath it.
    changes.erase(band);
    changes[band + "/ChestType"] = std::string(EnumName(reward->Type));
    changes[band + "/Amount"] = reward->Amount;
  }
  return changes;
}

}  // namespace EventsSetup
