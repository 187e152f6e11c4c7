/*
 * Declares a spell that overrides only the cast and inherits its constructors.
 */
#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Heals the druid.
class DruidSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;
};
