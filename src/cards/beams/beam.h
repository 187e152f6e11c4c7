#pragma once

#include "engine/scene/node.h"

class Line;
class Particles;
class WaveUnit;

// A beam from its own position to a unit, which it follows. It only shows: its owner deals the damage.
class Laser final : public Node {
 public:
  explicit Laser(Color tint);

  void SetTarget(WaveUnit& unit);
  void DisableLaser() { SetActive(false); }

 private:
  void OnLateUpdate() override;

  Line& glow_;
  Line& core_;
  Particles& hitEffect_;
  Handle<WaveUnit> target_;
};
