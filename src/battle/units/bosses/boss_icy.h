#pragma once

#include "battle/units/boss.h"

class Sprite;

// Casts no spell: a ring of ice turns about it, and every card of its side that the ring touches is frozen.
class BossIcy final : public Boss {
 public:
  // In world units: it reaches the cells beside the road, and no farther.
  static constexpr float kRingRadius = 1.3f;

  explicit BossIcy(const BossTemplate& kind);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLifeEnded() override;
  void SetFrozen(const Collider& touched, bool isFrozen) const;

  Sprite& iceCircle_;
  Collider& iceCollider_;
};
