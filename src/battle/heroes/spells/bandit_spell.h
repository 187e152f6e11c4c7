#pragma once

#include "battle/heroes/spells/hero_spell.h"

class Cell;
class Particles;

// Copies a card of the other side onto an empty cell, and in PVP destroys the original. Alone, it does nothing.
class BanditSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Prepare() override;
  void Cast() override;

 private:
  // Null when the other side has no card.
  Cell* ChooseVictim() const;
  void Copy(const Cell& victim) const;
  Routine Rob(Cell* victim);

  Particles* explosion_ = nullptr;
};
