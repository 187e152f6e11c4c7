#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/deck.h"
#include "gamedata/hero_type.h"

class Card;
class Cell;
class Hero;
namespace SkillSystem {
class SkillProgress;
}

// Holds the two decks of the running match, and makes up the deck and the skills of an opponent or a partner to suit
// the rank that was drawn for `Game::Enemy`.
class DeckManager final : public Component, public Single<DeckManager> {
 public:
  static const std::vector<std::unique_ptr<const Card>>& AllCards();
  static const std::vector<std::unique_ptr<const Hero>>& AllHeroes();

  // The player's record of a kind, or null.
  static std::shared_ptr<CardData> GetRewardCard(CardType type);
  static std::shared_ptr<HeroData> GetRewardHero(HeroType type);

  // In percent, for a hit from that cell.
  static float GetCrit(const Cell& cell);

  void SetPlayerDeck(const Deck& deck);
  // The hero is drawn too, unless one is given.
  const Deck& GenerateEnemyDeck(std::shared_ptr<HeroData> selectedHero = nullptr);
  // The whole skill tree, parents first, learnt as far as the rank's points go.
  static std::vector<std::shared_ptr<SkillSystem::SkillProgress>> GenerateSkills();

  std::optional<Deck> CurrentPlayerDeck;
  std::optional<Deck> CurrentEnemyDeck;
};
