#pragma once

#include "battle/heroes/spells/hero_spell.h"

// Turns monsters into werewolves: in PVP the opponent's, which grow tougher, and otherwise the hero's own, which flee.
class WerewolfSpell final : public HeroSpell {
 public:
  using HeroSpell::HeroSpell;

  void Cast() override;

 private:
  void Toughen(const FieldSide& side) const;
  void PutToFlight(const FieldSide& side) const;
};
