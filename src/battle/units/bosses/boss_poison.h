#pragma once

#include "battle/field/field_side.h"
#include "battle/units/boss.h"

// Spits at up to three cards of its side. A poisoned card loses a level unless the boss dies first.
class BossPoison final : public Boss {
 public:
  explicit BossPoison(const BossTemplate& kind);

  void CastSpell() override;

 private:
  void OnLifeEnded() override;
  Routine Spit(FieldSide::CellList victims);

  Particles& belch_;
};
