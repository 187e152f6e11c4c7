#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "gamedata/rarity.h"

class Card;
class CardData;
class Hero;
class HeroData;

// What the upgrade screen says about a card or a hero at one moment, in the player's language.
struct UpgradeSheet {
  struct Stat {
    Picture logo;
    std::string name;
    std::string value;
    // What a level adds; empty for a number that does not grow.
    std::string growth;
  };
  static constexpr std::size_t kStatCount = 2;

  static UpgradeSheet Of(const CardData& card);
  static UpgradeSheet Of(const HeroData& hero);

  // One of the two.
  const Card* card = nullptr;
  const Hero* hero = nullptr;
  std::string name;
  CardRarity rarity = CardRarity::COMMON;
  int publicLevel = 0;
  int points = 0;
  int pointsToUpgrade = 0;
  int cost = 0;
  bool isMaxLevel = false;
  // The copies and the coins are both there.
  bool canUpgrade = false;
  // `kStatCount` at most.
  std::vector<Stat> stats;
};
