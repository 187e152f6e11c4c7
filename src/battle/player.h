#pragma once

#include <string>
#include <vector>

#include "battle/game_card_data.h"
#include "gamedata/deck.h"

class FieldSide;
namespace SkillSystem {
class InGameSkills;
}

// One of a match's two participants: who they are, the cards that they play, and their mana, which the code calls
// energy. Nothing is reset when a match ends, so the end screens can still read it.
class Player {
 public:
  static constexpr int kMaxRankLevel = 19;

  void OnGameStart(const Deck::CardList& cards);
  void SetName(std::string name) { Name = std::move(name); }
  void SetLevel(int level);
  // Draws the rank, the badge and the nickname of an opponent or a partner.
  void GenerateRandomEnemy();

  // Whether this is `Game::Player`.
  bool IsLocal() const;
  // Their side of the field. `Game::Enemy` has none in the modes that are fought alone.
  FieldSide* Side() const;
  SkillSystem::InGameSkills& Skills() const;
  int PublicRankLevel() const { return RankLevel + 1; }

  // The price of the next cast, which rises with every cast.
  int GetCardManaCost() const;
  bool CanCastCard() const { return Energy >= GetCardManaCost(); }
  void OnCardCast(bool payCost);
  // Buys a power-up, if there is mana for it.
  void OnCardGlobalUpgrade(GameCardData& card);
  GameCardData& GetRandomCard();

  // A negative value spends. Whoever spends has checked the amount.
  void AddEnergy(int value);
  void SetEnergy(int value);

  std::string Name;
  int RankLevel = 0;
  bool SeasonPassActive = false;
  // In deck order. Pointers to them hold until the next match starts.
  std::vector<GameCardData> Cards;
  int Energy = 0;
  int CastedCardsCount = 0;
  // The most that was held at once in this match.
  int MaxManaEarned = 0;
};
