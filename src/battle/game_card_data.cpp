/*
 * Turns a collection card into battle numbers: an attribute is worth the record's own value plus a
 * bonus that grows with `GameLevel`.
 */
#include "battle/game_card_data.h"

#include <algorithm>

#include "battle/game.h"
#include "gamedata/balance_data.h"

namespace {

constexpr int kUnreachableCost = 9999;
constexpr float kShortestCooldown = 0.01f;
constexpr float kLongestCooldown = 2147483648.0f;

}  // namespace

// Priced by the current level: 0 to 3 read the table, and 4 is past the last upgrade.
int GameCardData::GameLevelUpCost() const {
  return CanUpgradeGameLevel() ? Game::GameBalance().GameLevelUpCost.at(GameLevel) : kUnreachableCost;
}

void GameCardData::IncreaseGlobalLevel() {
  if (CanUpgradeGameLevel()) ++GameLevel;
}

float GameCardData::GetAttributeGameUpgrade(const Card::Attribute& attribute) const {
  return attribute.GameUpgradePerLevel * static_cast<float>(GameLevel);
}

float GameCardData::GetAttributeGameValue(const Card::Attribute& attribute) const {
  return CardData->GetAttributeValue(attribute) + GetAttributeGameUpgrade(attribute);
}

float GameCardData::GetAttributeGameValue(int attributeId) const {
  return GetAttributeGameValue(Definition().Attributes.at(attributeId));
}

float GameCardData::GetGameCooldown() const {
  // With an upgrade of -0.3 a level, 1.0 s becomes -0.2 s at level 4 and is raised to 0.01 s.
  return std::clamp(GetAttributeGameValue(Definition().CooldownAttribute()), kShortestCooldown, kLongestCooldown);
}
