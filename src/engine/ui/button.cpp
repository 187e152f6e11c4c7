#include "engine/ui/button.h"

#include "engine/input/input.h"

namespace {

constexpr float kFingertip = 88;
constexpr float kDipScale = 0.94f;
constexpr float kDipSeconds = 0.06f;
constexpr float kReboundScale = 1.05f;
constexpr float kReboundSeconds = 0.07f;

}  // namespace

Button::Button(Picture face) : Image(face) { blocksPointer = true; }

Rect Button::PointerRect() const {
  // The dip must not pull the edge away from under the pointer.
  const Vec2 size = glm::max(Size(), Vec2(kFingertip)) / std::min(restingScale_, 1.0f);
  return LocalRect().Expanded((size - Size()) / 2.0f);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!dipsWhileHeld) return;
  dip_.Stop();
  dip_ = ScaleFace(restingScale_, kDipScale, kDipSeconds);
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!dip_.IsRunning() && restingScale_ == 1) return;
  dip_.Stop();
  dip_ = ScaleFace(restingScale_, kReboundScale, kReboundSeconds).OnComplete([this] {
    dip_ = ScaleFace(kReboundScale, 1, kReboundSeconds);
  });
}

void Button::OnPointerClick(const PointerEvent&) { OnClick.Raise(); }

bool Button::OnKey(Key key) {
  if (key != Key::Enter && key != Key::Space) return false;
  // The same steps as a tap in the middle, so that every kind of button answers as it would to the pointer.
  const Vec2 middle = CanvasRect().Center();
  const PointerEvent event{.position = middle, .pressPosition = middle};
  OnPointerDown(event);
  OnPointerUp(event);
  OnPointerClick(event);
  return true;
}

void Button::OnDisable() {
  dip_.Stop();
  restingScale_ = 1;
}

Tween Button::ScaleFace(float from, float to, float seconds) {
  return Tween::Number(dipOwner_, from, to, seconds, [this](float factor) { restingScale_ = factor; });
}
