/*
 * Works out a deck's critical damage: a nonzero constant wins, an empty deck gets the base, and
 * otherwise unlocked cards add to it.
 */
#include "gamedata/deck.h"

#include "gamedata/card_data.h"
#include "gamedata/player_data.h"

float Deck::GetTotalCriticalDamage() const {
  constexpr float baseCritDamage = 100;
  if (ConstantCrit != 0) return ConstantCrit;
  if (Cards.empty()) return baseCritDamage;

  float total = baseCritDamage;
  for (const auto& card : PlayerData::AllCards) {
    if (card->IsUnlocked) total += static_cast<float>(card->CriticalDamage);
  }
  return total;
}
