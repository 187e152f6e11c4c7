#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Raises the damage of the side's cards for as long as the ability is active.
class BerserkSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;
};
