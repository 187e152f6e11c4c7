#pragma once

#include "battle/heroes/spells/hero_spell.h"

class Wave;

// Hastens the opponent's wave in PVP. In the other modes it slows and drains both waves.
class KingSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;

 private:
  void Hasten(const Wave& wave, float duration) const;
  void Wither(const Wave& wave, float duration) const;
};
