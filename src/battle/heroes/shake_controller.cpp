/*
 * Jolts the view by a new random offset on each update until the time runs out, then puts it back.
 * Shake only stores the settings, and a second call replaces those of a shake in progress.
 */
#include "battle/heroes/shake_controller.h"

#include "core/random.h"
#include "core/time.h"
#include "shell/canvases_controller.h"

namespace {

// As seen from the front.
Vec2 RandomPointInUnitSphere() {
  const auto coordinate = [] { return Random::Looks().Range(-1.0f, 1.0f); };
  while (true) {
    const Vec2 point{coordinate(), coordinate()};
    const float depth = coordinate();
    // Points outside the sphere are drawn again. Dropping the depth makes offsets near the centre
    // more likely than in a flat disc.
    if (glm::dot(point, point) + depth * depth <= 1) return point;
  }
}

// The view is enlarged just enough for the field's edge to stay out of sight.
void ShiftView(Vec2 pixels) {
  // A shift of p pixels bares p at one edge. Enlarging by 2p / size adds p on both sides, which
  // just covers it.
  const Vec2 uncovered = 2.0f * glm::abs(pixels) / Canvas::kSize;
  const float enlargement = std::max(uncovered.x, uncovered.y);
  WorldLayer& world = CanvasesController::Instance->world;
  world.SetLocalScale(Vec2(WorldLayer::kPixelsPerUnit * (1 + enlargement)));
  world.SetLocalPosition(pixels - Canvas::kSize * enlargement / 2.0f);
}

}  // namespace

void ShakeController::Shake(float duration, float amount, float decreaseFactor) {
  shakeDuration_ = duration;
  shakeAmount_ = amount;
  decreaseFactor_ = decreaseFactor;
}

void ShakeController::OnUpdate() {
  if (shakeDuration_ <= 0) return Settle();
  ShiftView(WorldLayer::ToCanvas(RandomPointInUnitSphere() * shakeAmount_));
  // A duration of 1 with a factor of 2 lasts half a second. The factor must be above 0, or the
  // shake never ends.
  shakeDuration_ -= Time::Delta() * decreaseFactor_;
}

void ShakeController::OnDisable() { Settle(); }

void ShakeController::Settle() {
  shakeDuration_ = 0;
  // The component may be disabled when the controller no longer exists.
  if (CanvasesController::Instance) ShiftView({});
}
