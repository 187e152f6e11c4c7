#include "battle/units/look/floating_number.h"

#include <fmt/format.h>

#include "core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "shell/theme.h"

namespace {

constexpr float kDuration = 0.68f;
constexpr float kMoveSpeed = 0.62f;
constexpr float kPopTime = 0.12f;
constexpr float kGoingTime = 0.1f;
constexpr float kFadeFrom = 0.5f;
constexpr float kFadeRate = 1.5f * 1.3f;
constexpr float kDrag = 7;
// World units. Beyond this a number no longer reads as its unit's.
constexpr float kFarthestLift = 0.9f;
// Between a number and the edge of the screen.
constexpr float kEdgeMargin = 0.06f;

}  // namespace

void FloatingNumber::Show(long long value, std::string_view prefix, const TextStyle& style, Color tint, float delay) {
  value_ = value;
  prefix_ = prefix;
  style_ = &style;
  color = tint;
  alive_ = -delay;
  duration_ = kDuration;
  drift_ = 0;
  SetLocalRotation(0);
  lifted_ = 0;
  going_ = 1;
  SetLocalScale({});
  isLaidOut_ = false;
}

Rect FloatingNumber::Bounds() const {
  if (alive_ < 0 || LocalScale().x <= 0) return {};
  // Tilted as it is drawn.
  return Affine::Of(WorldPosition(), LocalRotation(), LocalScale())
      .Bounds(Rect::Around({}, WorldLayer::FromCanvas(Text().Size())));
}

void FloatingNumber::Lift(float distance) {
  SetLocalPosition(LocalPosition() - Vec2(0, distance));
  lifted_ += distance;
  if (lifted_ > kFarthestLift) Hurry();
}

void FloatingNumber::Shift(Vec2 offset) {
  SetLocalPosition(LocalPosition() + offset);
  if (offset.x * drift_ < 0) drift_ = 0;
}

void FloatingNumber::Drop() {
  SetLocalScale({});
  Destroy();
}

void FloatingNumber::Hurry() { duration_ = std::min(duration_, alive_ + kGoingTime); }

void FloatingNumber::OnUpdate() {
  const float delta = Time::Delta();
  alive_ += delta;
  if (alive_ < 0) return;
  if (alive_ > duration_) return Destroy();
  SetLocalPosition(LocalPosition() + Vec2(drift_, -kMoveSpeed) * delta);
  drift_ *= 1 - Clamp01(kDrag * delta);
  if (alive_ > kFadeFrom) color.a *= 1 - Clamp01(kFadeRate * delta);
  // It pops up from the body text's size, and goes by fading at its own: never is a figure smaller than the body.
  const float smallest = std::min(1.0f, Theme::kBody.size / style_->size);
  const float pop = Eased(Ease::OutBack, Clamp01(alive_ / kPopTime));
  SetLocalScale(Vec2(Lerp(smallest, 1.0f, pop)));
  going_ = Clamp01((duration_ - alive_) / kGoingTime);

  // The road runs along the edges of the screen, and the whole number stays on it.
  const Vec2 screen = WorldLayer::FromCanvas(Canvas::kSize);
  const Vec2 half = WorldLayer::FromCanvas(Text().Size()) / 2.0f + kEdgeMargin;
  SetLocalPosition(glm::clamp(LocalPosition(), half, glm::max(half, screen - half)));
}

const TextLayout& FloatingNumber::Text() const {
  if (!std::exchange(isLaidOut_, true)) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{}{}", prefix_, value_);
    text_.Set({text.data(), text.size()}, *style_, Vec2(kUnlimited));
  }
  return text_;
}

void FloatingNumber::Draw(Painter& painter) const {
  if (LocalScale().x <= 0) return;
  const TextLayout& text = Text();
  painter.DrawText(text, -WorldLayer::FromCanvas(text.Size() / 2.0f), Tint());
}
