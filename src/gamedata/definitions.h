#pragma once

#include <memory>
#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/game_mode_type.h"
#include "gamedata/hero_type.h"

class BalanceData;
class Card;
class Hero;

// The catalogue of everything that a match is made of: every card, every hero and each mode's balance table. It loads
// and checks them as it is created, so it comes before the player's state, whose records refer to them.
class Definitions final : public Component, public Single<Definitions> {
 public:
  Definitions();
  ~Definitions() override;

  // In the order of `CardType` and of `HeroType`.
  const std::vector<std::unique_ptr<const Card>>& AllCards() const { return cards_; }
  const std::vector<std::unique_ptr<const Hero>>& AllHeroes() const { return heroes_; }

  const Card& CardOf(CardType type) const { return *cards_.at(static_cast<int>(type)); }
  const Hero& HeroOf(HeroType type) const { return *heroes_.at(static_cast<int>(type)); }
  const BalanceData& BalanceOf(GameModeType mode) const { return *balances_.at(static_cast<int>(mode)); }

 private:
  std::vector<std::unique_ptr<const Card>> cards_;
  std::vector<std::unique_ptr<const Hero>> heroes_;
  std::vector<std::unique_ptr<const BalanceData>> balances_;
};
