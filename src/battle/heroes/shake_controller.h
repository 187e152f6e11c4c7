#pragma once

#include "engine/scene/component.h"

// Shakes the field when a hero is hit. It moves the camera, so no position in the match depends on it.
class ShakeController final : public Component {
 public:
  // By up to `amount` world units, for `duration / decreaseFactor` seconds.
  void Shake(float duration, float amount, float decreaseFactor);

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void Settle();

  float shakeDuration_ = 0;
  float shakeAmount_ = 0.7f;
  float decreaseFactor_ = 1;
};
