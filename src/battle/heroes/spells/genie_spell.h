#pragma once

#include "battle/heroes/game_hero.h"
#include "battle/heroes/spells/hero_spell.h"

// Grants the chosen wish for a while. A wish that is still running stays, and ends together with the new one.
class GenieSpell final : public HeroSpell {
 public:
  // The number behind a wish. `data` is a genie's.
  static const Hero::Attribute& AttributeOf(const HeroData& data, GameHero::Wish wish);

  using HeroSpell::HeroSpell;

  void Cast() override;
};
