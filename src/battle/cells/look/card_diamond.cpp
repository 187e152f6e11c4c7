/*
 * Draws one level mark and, after a shot, its swelling and flash, both derived from the time since
 * the shot rather than from a running tween.
 */
#include "battle/cells/look/card_diamond.h"

#include "battle/cells/look/cell_depths.h"
#include "core/time.h"
#include "engine/render/painter.h"
#include "engine/tween/ease.h"

namespace {

constexpr float kSize = 0.24f;
constexpr float kBigScale = 1.33f;
constexpr Color kFlash = Color::Hex(0xffe4d0, 210 / 255.0f);
constexpr float kSwellTime = 0.1f;
constexpr float kShrinkStart = 0.12f;

}  // namespace

CardDiamond::CardDiamond(Vec2 at) { SetLocalPosition(at); }

void CardDiamond::ShootAnimation() { shotAt_ = Time::Now(); }

// Each call adds to the order reached so far, so calling it twice moves the diamond twice.
void CardDiamond::SetSortingOrder(int order) { sortingOrder = sortingOrder.value_or(CellDepth::kLevel) + order; }

float CardDiamond::Excitement() const {
  if (!shotAt_) return 0;
  const auto age = static_cast<float>(Time::Now() - *shotAt_);
  if (age < kShrinkStart) return Eased(Ease::OutQuad, Clamp01(age / kSwellTime));
  // Full size is reached at 0.1 seconds, held until 0.12 and lost by 0.22. At 0.17 the shrink is
  // half through, eased to 0.75, which leaves 0.25.
  return 1 - Eased(Ease::OutQuad, Clamp01((age - kShrinkStart) / kSwellTime));
}

void CardDiamond::Draw(Painter& painter) const {
  const float excitement = Excitement();
  const Rect rect = Rect::Around({}, Vec2(kSize));
  const Affine swell = Affine::Of({}, 0, Vec2(Lerp(1.0f, kBigScale, excitement)));
  painter.DrawMovedPicture(picture_, rect, swell, color, false);
  if (excitement > 0) painter.DrawMovedPicture(cover_, rect, swell, kFlash.WithAlpha(kFlash.a * excitement), false);
}
