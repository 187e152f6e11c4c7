#pragma once

#include "core/time.h"
#include "engine/ui/image.h"

// Slowly turning rays of light, to stand behind a prize or an emblem.
class Sunburst : public Image {
 public:
  explicit Sunburst(Color light = Color::White().WithAlpha(0.35f)) : Image("fx/rays", light) {}

 private:
  static constexpr float kDegreesPerSecond = 12;

  void OnUpdate() override { SetLocalRotation(std::fmod(LocalRotation() + kDegreesPerSecond * Time::Delta(), 360.0f)); }
};
