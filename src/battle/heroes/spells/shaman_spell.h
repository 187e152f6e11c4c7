#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Gives the shaman's participant mana.
class ShamanSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;
};
