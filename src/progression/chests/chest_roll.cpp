// The part of `OpenChestManager` that decides what is in a chest.

#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"
#include "platform/platform.h"
#include "platform/reporting.h"
#include "progression/chests/open_chest_manager.h"

namespace {

// What the current operation has picked so far.
std::vector<CardType> droppedCardsBuffer;
std::vector<HeroType> droppedHeroesBuffer;

const ResetEachRun reset(droppedCardsBuffer, droppedHeroesBuffer);

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

// These let cards and heroes go through the same steps.
CardRarity RarityOf(const CardData& card) { return card.CardInfo.Rarity(); }
CardRarity RarityOf(const HeroData& hero) { return hero.Hero.CardRarity(); }
bool WasDropped(const CardData& card) { return Contains(droppedCardsBuffer, card.CardInfo.Type()); }
bool WasDropped(const HeroData& hero) { return Contains(droppedHeroesBuffer, hero.Hero.Type()); }
// Being withheld ends as soon as the player owns the item; from then on it drops like the others.
bool IsWithheld(const CardData& card) {
  return !card.IsUnlocked &&
         Contains(OpenChestManager::AdditionalData._nonDroppableCardsUntilOwned, card.CardInfo.Type());
}
bool IsWithheld(const HeroData& hero) {
  return !hero.IsUnlocked && Contains(OpenChestManager::AdditionalData._nonDroppableHeroesUntilOwned, hero.Hero.Type());
}

template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

// The list is taken by value, so filtering leaves the caller's list whole, while the pointers
// still lead to the player's own records.
template <class Record, class Predicate>
Records<Record> Where(Records<Record> records, Predicate holds) {
  std::erase_if(records, [&](const auto& record) { return !holds(*record); });
  return records;
}

template <class Record>
Records<Record> OfRarity(const Records<Record>& records, CardRarity rarity) {
  return Where(records, [rarity](const Record& record) { return RarityOf(record) == rarity; });
}

template <class Record>
Records<Record> NotDropped(const Records<Record>& records) {
  return Where(records, [](const Record& record) { return !WasDropped(record); });
}

template <class Record>
Records<Record> Droppable(const Records<Record>& records) {
  return Where(records, [](const Record& record) { return !record.IsMaxLevel() && !IsWithheld(record); });
}

// The new or the owned ones, as drawn, and off their cooldown; each wish is given up when nothing meets it.
template <class Record>
Records<Record> Preferred(const Records<Record>& droppable, bool dropNew) {
  const auto isRested = [](const Record& record) { return record.DropCooldown == 0; };
  const Records<Record> wanted = Where(droppable, [dropNew](const Record& record) {
    return dropNew ? !record.IsUnlocked && !WasDropped(record) : record.IsUnlocked;
  });
  // With nothing of the wanted kind, only the cooldown counts. The result is empty if no droppable
  // record is rested, and the callers handle that.
  if (wanted.empty()) return Where(droppable, isRested);
  const Records<Record> rested = Where(wanted, isRested);
  // If two owned records are wanted but both are cooling down, and three others are droppable, all
  // five come back, the unwanted kind included.
  return rested.empty() ? droppable : rested;
}

// Decides whether a pick should be new. The random value is drawn even when the outcome is forced
// or barred, so each draw takes one number from the rules' generator. With a chance of 0.25, a
// value of 0.2 means new if new items are allowed.
struct NewItemDraw {
  NewItemDraw(const Chest::CardsAmount& entry, bool canDropNew, bool forceDrop)
      : chance(SkillSystem::SkillsDatabase::Modify(
            &SkillSystem::Effects::Economic::IEffectNewCardsChestDropChanceModifier::GetChance,
            entry.NewCardDropChance())),
        value(Random::Rules().Value()),
        dropNew(forceDrop || (canDropNew && value < chance)) {}

  // Members are initialized in this order, and dropNew reads the two before it, so it must stay
  // last.
  float chance;
  float value;
  bool dropNew;
};

void LogNoCandidates() { Log::Info("There is no any non-unlocked cards! Money compensation will be given."); }

void ReportMissingRarity(CardRarity rarity, bool canDropNew, bool forceDrop) {
  Platform::Instance->crashReporter.ReportException(
      fmt::format("[GetRandomCard] cards.Count == 0! AllCards.Count: {}. Rarity: {}. CanDropNew: {}. ForceDrop: {}.",
                  PlayerData::AllCards.size(), EnumName(rarity), canDropNew, forceDrop));
}

// A rarity of which the player still lacks something that may drop.
std::optional<CardRarity> PickRarityToForce() {
  std::vector<CardRarity> rarities;
  const auto collect = [&rarities](const auto& records) {
    for (const auto& record : records) {
      // Each rarity is listed once, so the number of missing items does not weigh. Five missing
      // commons and one missing epic give both rarities the same odds.
      if (record->IsUnlocked || IsWithheld(*record) || Contains(rarities, RarityOf(*record))) continue;
      rarities.push_back(RarityOf(*record));
    }
  };
  collect(PlayerData::AllCards);
  collect(PlayerData::AllHeroes);
  if (rarities.empty()) return std::nullopt;
  return Random::Rules().Pick(rarities);
}

// Decides whether the entry drops this time, and keeps its counter.
bool RollEntry(const Chest::CardsAmount& entry) {
  // The chance is read before the counter changes, so this roll does not profit from its own skip.
  // With a base of 0.25, a step of 0.125 and a needed minimum of 0.5, the rolls at 0.25 and 0.375
  // are skipped whatever the draw, and the third, at 0.5, is the first that can drop.
  const float draw = Random::Rules().Value();
  const float chance = entry.Chance();
  const bool isSkipped = draw > chance || entry.MinChanceNeeded() > chance;
  isSkipped ? entry.OnDropSkipped() : entry.OnDrop();
  return !isSkipped;
}

template <class Record>
void CoolDown(const Records<Record>& collection, Record& dropped) {
  // An owned record that dropped is in this list too, so OnDropped has to come after the loop;
  // otherwise the record would count as skipped right after its drop.
  for (const auto& other : OfRarity(collection, RarityOf(dropped))) {
    if (other->IsUnlocked) other->OnDropSkipped();
  }
  dropped.OnDropped();
}

}  // namespace

// Rolls one chest without granting anything. It changes the entries' counters and the cooldowns,
// and it leaves the buffers filled, so picks made since the last ClearBuffers still count as
// dropped here.
ChestContents OpenChestManager::GenerateContent(const Chest& chest, bool isVipPass) {
  const std::optional<CardRarity> forced =
      chest.ForceDropOfNewCard() && !isVipPass ? PickRarityToForce() : std::nullopt;

  ChestContents items;
  if (chest.Coins() > 0) items.emplace_back(ChestContent::Type::COINS, chest.Coins());
  if (chest.Crystals() > 0) items.emplace_back(ChestContent::Type::CRYSTALS, chest.Crystals());

  bool canDropNew = true;
  bool canDropHero = true;
  // The rarest entry stands last, and has the first claim to the chest's one new item and its one hero.
  for (auto entry = chest.Cards().rbegin(); entry != chest.Cards().rend(); ++entry) {
    if (!RollEntry(*entry)) continue;
    // An empty `forced` equals no rarity. Once a new item is in the chest the force is off, and if
    // the entry of that rarity is skipped or absent, nothing is forced.
    const bool forceDropNew = canDropNew && entry->Rarity() == forced;
    const ChestContent item = GetRandomDrop(*entry, canDropNew, canDropHero, /*canDropCard=*/true, forceDropNew);
    // Done before the next entry is rolled, so that its pick already sees these cooldowns.
    UpdateCooldowns(item);
    items.push_back(item);
    // A legendary card also uses up the hero's place.
    if (item.IsHero() || item.Rarity == CardRarity::LEGENDARY) canDropHero = false;
    // The item is not granted yet, so a locked record means that it will be new to the player.
    if (!item.IsUnlocked()) canDropNew = false;
  }

  // Currency sorts first because false comes before true, then the rarities ascend. The sort is
  // stable, so coins stay ahead of crystals although both have the default rarity.
  std::ranges::stable_sort(items, {}, [](const auto& item) { return std::pair(!item.IsCurrency(), item.Rarity); });
  return items;
}

ChestContent OpenChestManager::GetRandomDrop(const Chest::CardsAmount& entry, bool canDropNew, bool canDropHero,
                                             bool canDropCard, bool forceDropNew) {
  Log::Info("GetRandomDrop: {}. CanDropNew: {}. CanDropHero: {}", EnumName(entry.Rarity()), canDropNew, canDropHero);
  // Both candidates are drawn before the choice between them, and the weights carry the size of
  // each pool.
  const auto [card, cardWeight] = GetRandomCard(entry, canDropNew, forceDropNew);
  const auto [hero, heroWeight] = GetRandomHero(entry, canDropNew, forceDropNew);

  bool takesHero = hero != nullptr;
  if (hero && canDropCard) {
    // With 6 cards and 2 heroes, a number from 6 up takes the hero. A card weight of 0 means that
    // no preferred card was left, and then a hero may come even where canDropHero is false.
    takesHero = (canDropHero || cardWeight == 0) && Random::Rules().Range(0, cardWeight + heroWeight) >= cardWeight;
  }
  const bool insistsOnNew = forceDropNew || entry.NewCardDropChance() == 1;
  // When a new item is insisted on and just one candidate is locked, that one wins over the
  // weights and over canDropHero.
  if (hero && insistsOnNew && card->IsUnlocked != hero->IsUnlocked) takesHero = !hero->IsUnlocked;

  if (takesHero) {
    // Remembered so that later picks of the same operation avoid it.
    droppedHeroesBuffer.push_back(hero->Hero.Type());
    return {*hero, entry.Amount()};
  }
  droppedCardsBuffer.push_back(card->CardInfo.Type());
  return {*card, entry.Amount()};
}

OpenChestManager::Candidate<CardData> OpenChestManager::GetRandomCard(const Chest::CardsAmount& entry, bool canDropNew,
                                                                      bool forceDrop) {
  Log::Info("GetRandomCard. CanDropNew: {}", canDropNew);
  const Records<CardData> ofRarity = OfRarity(PlayerData::AllCards, entry.Rarity());
  const Records<CardData> droppable = Droppable(ofRarity);
  Log::Info("Non-max level cards count: {}", droppable.size());
  const NewItemDraw draw(entry, canDropNew, forceDrop);
  Log::Info("New card rng. Rnd: {}. DropNewCard: {}. Chance: {}", draw.value, draw.dropNew, draw.chance);

  Records<CardData> cards = Preferred(droppable, draw.dropNew);
  // Taken before the fallback and before dropped cards are removed. With five preferred cards of
  // which two have dropped, the weight is 5 but the pick is among three.
  int weight = static_cast<int>(cards.size());
  if (cards.empty()) {
    LogNoCandidates();
    cards = ofRarity;
  }
  // Dropped cards are left out only while others remain, so a repeat is possible when the pool
  // runs dry.
  if (Records<CardData> fresh = NotDropped(cards); !fresh.empty()) cards = std::move(fresh);
  // Reached only if the rarity has no cards at all; the pick then comes from every rarity.
  if (cards.empty()) {
    ReportMissingRarity(entry.Rarity(), canDropNew, forceDrop);
    cards = PlayerData::AllCards;
    weight = static_cast<int>(cards.size());
  }
  return {Random::Rules().Pick(cards).get(), weight};
}

OpenChestManager::Candidate<HeroData> OpenChestManager::GetRandomHero(const Chest::CardsAmount& entry, bool canDropNew,
                                                                      bool forceDrop) {
  const Records<HeroData> ofRarity = OfRarity(PlayerData::AllHeroes, entry.Rarity());
  const NewItemDraw draw(entry, canDropNew, forceDrop);
  Log::Info("New hero rng. Rnd: {}. Drop: {}. Chance: {}", draw.value, draw.dropNew, draw.chance);

  Records<HeroData> heroes = Preferred(Droppable(ofRarity), draw.dropNew);
  if (heroes.empty()) {
    LogNoCandidates();
    heroes = ofRarity;
  }
  heroes = NotDropped(heroes);
  // Unlike a card, a hero is not repeated. With none of this rarity left the candidate is null,
  // and GetRandomDrop takes the card.
  if (heroes.empty()) return {};
  return {Random::Rules().Pick(heroes).get(), static_cast<int>(heroes.size())};
}

void OpenChestManager::UpdateCooldowns(const ChestContent& item) {
  if (item.IsCard()) CoolDown(PlayerData::AllCards, *item.Card());
  if (item.IsHero()) CoolDown(PlayerData::AllHeroes, *item.Hero());
}

// Picks single copies and prefers items that the player lacks, but owned ones can come once those
// run out. A count of zero or less still gives one item. Cooldowns are left alone.
ChestContents OpenChestManager::GetNewRandomCards(CardRarity rarity, int count) {
  const Chest::CardsAmount entry(rarity, 1, 1);
  ChestContents items;
  // Cleared before, so that earlier picks do not narrow these, and again after, so that these do
  // not narrow later ones.
  ClearBuffers();
  for (int i = 0; i < std::max(count, 1); ++i) {
    items.push_back(GetRandomDrop(entry, /*canDropNew=*/true, /*canDropHero=*/true, /*canDropCard=*/true,
                                  /*forceDropNew=*/true));
  }
  ClearBuffers();
  return items;
}

void OpenChestManager::ClearBuffers() {
  droppedCardsBuffer.clear();
  droppedHeroesBuffer.clear();
}
