/*
 * Derives the easing curves from three ease-in shapes, which Out and InOut mirror, so a new shape
 * needs only its ease-in function.
 */
#include "engine/tween/ease.h"

namespace {

float Quad(float t) { return t * t; }

float Quart(float t) { return Quad(Quad(t)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings a tenth beyond the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

// Two half-size copies meet in the middle: with Quad, 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // Progress outside the range stops at the exact ends, so Back cannot overshoot there.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InQuart: return Quart(progress);
    case Ease::OutQuart: return Out(Quart, progress);
    case Ease::InOutQuart: return InOut(Quart, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
  }
  return progress;
}
