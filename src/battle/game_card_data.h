#pragma once

#include <memory>

#include "gamedata/card_data.h"

// A card of a participant's deck in one match: its record in the collection, and how often it has been powered up.
// All the cells that hold the kind share it.
class GameCardData {
 public:
  static constexpr int MaxGameLevel = 4;

  explicit GameCardData(std::shared_ptr<const ::CardData> cardData) : CardData(std::move(cardData)) {}

  const Card& Definition() const { return CardData->CardInfo; }
  CardType Type() const { return Definition().Type(); }

  bool CanUpgradeGameLevel() const { return GameLevel < MaxGameLevel; }
  // The mana for the next power-up.
  int GameLevelUpCost() const;
  void IncreaseGlobalLevel();

  // What the power-ups have added to an attribute, and its whole value. The battle reads every number this way.
  float GetAttributeGameUpgrade(const Card::Attribute& attribute) const;
  float GetAttributeGameValue(const Card::Attribute& attribute) const;
  // The same for one of the definition's attributes, by its index.
  float GetAttributeGameValue(int attributeId) const;
  // Seconds between two shots at field level 1.
  float GetGameCooldown() const;

  std::shared_ptr<const ::CardData> CardData;
  int GameLevel = 0;
};
