#pragma once

#include "battle/units/boss.h"

// A jester who trades two cards of each side for two of the other while both duellists still face their boss. At any
// other time it steals two cards of its own side.
class BossSwaper final : public Boss {
 public:
  explicit BossSwaper(const BossTemplate& kind);

  void CastSpell() override;
  void SwapTheCards();
  void GrabTheCards();

 private:
  Routine Cast();
  void PointAt(const Cell& cell) const;

  Particles& juggling_;
  Particles& release_;
  Sound grabbingTheCardsSfx_{"boss_grab_cards"};
};
