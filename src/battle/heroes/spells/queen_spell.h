#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Freezes every unit on the queen's side, bosses too.
class QueenSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;
};
