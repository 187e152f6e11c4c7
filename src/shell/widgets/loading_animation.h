#pragma once

#include <cmath>

#include "core/time.h"
#include "engine/ui/image.h"

// The ring of dots that turns while the player waits.
class LoadingAnimation : public Image {
 public:
  LoadingAnimation() : Image("ui/spinner") {}

 private:
  static constexpr float kDegreesPerSecond = 360;

  void OnUpdate() override { SetLocalRotation(std::fmod(LocalRotation() + kDegreesPerSecond * Time::Delta(), 360.0f)); }
};
