/*
 * Builds a participant's record of a card and derives its numbers from the level. `CriticalDamage`
 * is stored, so it is recalculated when a player's record is built and after each level bought;
 * attribute values are worked out on every call.
 */
#include "gamedata/card_data.h"

#include <algorithm>
#include <numeric>

#include "battle/game.h"
#include "gamedata/balance_data.h"
#include "gamedata/player_data.h"
#include "progression/quests/player_quests.h"

namespace {

constexpr std::array<int, CardData::MaxLevel> criticalDamageIncrease{5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6};

}  // namespace

CardData::CardData(const Card& card, bool isInitiallyUnlocked)
    : CardData(card, 0, isInitiallyUnlocked ? 1 : 0, isInitiallyUnlocked, 0) {}

CardData::CardData(const Card& card, int level, int points, bool isUnlocked, int dropCooldown)
    : CollectibleData(card.Rarity(), level, points, isUnlocked, dropCooldown), CardInfo(card) {
  CalculateCriticalDamage();
}

// `CriticalDamage` stays 0 here, and the flag makes `LevelUp` return before it reaches coins or
// quests.
CardData::CardData(const Card& card, int level, bool unlock)
    : CollectibleData(card.Rarity(), level, 0, unlock, 0), CardInfo(card), IsEnemyCard(true) {}

// Sums the steps up to and including `level`: level 0 gives 5, level 8 gives 8 * 5 + 6 = 46.
int CardData::GetCriticalDamageOnLevel(int level) {
  const int steps = std::clamp(level, 0, MaxLevel - 1) + 1;
  return std::reduce(criticalDamageIncrease.begin(), criticalDamageIncrease.begin() + steps);
}

float CardData::CriticalChance() { return static_cast<float>(Game::GameBalance().CardCriticalChance); }

void CardData::LevelUp() {
  if (IsEnemyCard || !TryBuyLevel()) return;
  CalculateCriticalDamage();
  PlayerData::Quests->OnCardLevelUp(*this);
}

float CardData::GetAttributeValue(const Card::Attribute& attribute) const {
  return attribute.Value + GetAttributeUpgrade(attribute);
}

// Counts from the rarity's start level: with a start of 6, level 8 adds two steps.
float CardData::GetAttributeUpgrade(const Card::Attribute& attribute) const {
  return attribute.GlobalUpgradePerLevel * static_cast<float>(Level - startLevel());
}
