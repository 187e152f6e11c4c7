/*
 * Turns its node in whole steps and shows the angle by scaling x from its starting value.
 */
#include "engine/utilities/camera_rotate_around.h"

#include "core/time.h"
#include "engine/scene/node.h"

namespace {

constexpr float kStepsPerSecond = 50;
constexpr float kFullTurn = 360;

}  // namespace

void CameraRotateAround::OnStart() { fullScale_ = Host().LocalScale().x; }

void CameraRotateAround::OnUpdate() {
  float steps = 0;
  // Carries the unfinished step over: 1.5 steps due take one now and leave 0.5.
  stepsDue_ = std::modf(stepsDue_ + Time::Delta() * kStepsPerSecond, &steps);
  degrees_ = std::fmod(degrees_ + steps * RotSpeed, kFullTurn);
  Host().SetLocalScale({fullScale_ * DirectionOf(degrees_).x, Host().LocalScale().y});
}
