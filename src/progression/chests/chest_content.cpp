/*
 * Builds the items of a chest and finds the player's records for them. An item stores the type of
 * its card or hero, and Card, Hero and Record ask PlayerData again on each call, so the item
 * itself holds no pointer that could go stale.
 */
#include "progression/chests/chest_content.h"

#include <stdexcept>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"

namespace {

ChestContent OfRecord(const CollectibleData& record, int amount) {
  // The kind is found by address, so the record must be the very object in the player's lists; a
  // copy of it throws.
  for (const auto& card : PlayerData::AllCards) {
    if (card.get() == &record) return {*card, amount};
  }
  for (const auto& hero : PlayerData::AllHeroes) {
    if (hero.get() == &record) return {*hero, amount};
  }
  throw std::invalid_argument("It's not a card & not a hero. SO WHAT IS IT?");
}

}  // namespace

ChestContent::ChestContent(Type type, int amount) : RewardType(type), Amount(amount) {}

ChestContent::ChestContent(const CardData& card, int amount)
    : RewardType(Type::CARD), Amount(amount), Rarity(card.CardInfo.Rarity()), cardType_(card.CardInfo.Type()) {}

ChestContent::ChestContent(const HeroData& hero, int amount)
    : RewardType(Type::HERO), Amount(amount), Rarity(hero.Hero.CardRarity()), heroType_(hero.Hero.Type()) {}

ChestContent::ChestContent(const CollectibleData& record, int amount) : ChestContent(OfRecord(record, amount)) {}

// Currency has no record, so it is ruled out before the pointer is used. The answer follows the
// record's present state.
bool ChestContent::IsUnlocked() const { return !IsCurrency() && Record()->IsUnlocked; }

bool ChestContent::IsSameKindAs(const ChestContent& other) const {
  if (RewardType != other.RewardType) return false;
  if (IsCard()) return cardType_ == other.cardType_;
  // Both types are equal by now, so coins match coins without a further check.
  return !IsHero() || heroType_ == other.heroType_;
}

CardData* ChestContent::Card() const { return IsCard() ? &PlayerData::CardOf(cardType_) : nullptr; }

HeroData* ChestContent::Hero() const { return IsHero() ? &PlayerData::HeroOf(heroType_) : nullptr; }

CollectibleData* ChestContent::Record() const {
  if (IsCard()) return Card();
  return Hero();
}
