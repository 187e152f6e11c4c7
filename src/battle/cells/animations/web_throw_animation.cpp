/*
 * A sprite fades in at the start point, flies straight to the end point at an even speed, reports
 * its arrival and destroys itself.
 */
#include "battle/cells/animations/web_throw_animation.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kWidth = 0.5f;
constexpr float kThrowDuration = 0.45f;
constexpr float kAppearDuration = 0.05f;
constexpr float kFinalScale = 1;
// The picture flies upwards.
constexpr float kPictureAngle = -90;

}  // namespace

WebThrowAnimation::WebThrowAnimation() : Sprite("cells/web_ball", kWidth) {}

void WebThrowAnimation::SetTarget(Vec2 startPosition, Vec2 endPosition, Action onThrowComplete) {
  onThrowComplete_ = std::move(onThrowComplete);
  color.a = 0;
  SetWorldPosition(startPosition);
  SetLocalScale({});
  // The picture's own angle is taken off: a throw straight up gives -90 - (-90) = 0, so the
  // picture stays unturned.
  SetLocalRotation(AngleOf(endPosition - startPosition) - kPictureAngle);

  Tween::Scale(*this, kFinalScale, kAppearDuration);
  Tween::Alpha(*this, 1, kAppearDuration);
  Tween::MoveInWorld(*this, endPosition, kThrowDuration).With(Ease::Linear).OnComplete([this] {
    // The callback is a member of this node, so it has to run before the node is destroyed.
    if (onThrowComplete_) onThrowComplete_();
    Destroy();
  });
}
