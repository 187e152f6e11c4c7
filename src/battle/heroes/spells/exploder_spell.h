#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Bombs the exploder's road: when the fuses have burnt, every monster on it dies and every boss is wounded.
class ExploderSpell final : public HeroSpell {
 public:
  static constexpr float kFuseSeconds = 0.8f;

  using HeroSpell::HeroSpell;

  void Cast() override;

 private:
  Routine Explode(const Hero* exploder, float bossPercent) const;
};
