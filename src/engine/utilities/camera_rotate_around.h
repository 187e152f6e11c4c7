#pragma once

#include "engine/scene/component.h"

// Spins its node slowly about the vertical axis, which in a flat picture shows as the x scale narrowing and mirroring.
class CameraRotateAround : public Component {
 public:
  // Degrees a step, of which there are 50 a second.
  float RotSpeed = 0.5f;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float fullScale_ = 1;
  float degrees_ = 0;
  float stepsDue_ = 0;
};
