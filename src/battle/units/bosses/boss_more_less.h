#pragma once

#include "battle/units/boss.h"

// Turns its side upside down: the highest cards fall to the lowest level there, and the lowest rise to the highest.
class BossMoreLess final : public Boss {
 public:
  // In world units.
  static constexpr float kOrbWidth = 0.34f;

  explicit BossMoreLess(const BossTemplate& kind);

  void CastSpell() override;

 private:
  void OnUpdate() override;
  void OnLifeEnded() override;
  Routine Cast();
  void ExchangeLevels();

  // Two orbs that circle it.
  Node& sphere_;
  Particles& gathering_;
  Particles& release_;
};
