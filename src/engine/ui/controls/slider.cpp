/*
 * Maps a value from 0 to 1 onto a line and back. LayOutChildren places the three images along that
 * line, and Follow turns a pointer position into a value, so both must measure by Travel.
 */
#include "engine/ui/controls/slider.h"

namespace {

// The line that the knob's centre travels.
Rect Travel(const Rect& content) { return content.Expanded(Vec2(-content.Size().y / 2)); }

}  // namespace

Slider::Slider(const ControlSkin& skin, float value)
    : track_(Add<Image>(At::Fill(), skin.track)),
      fill_(Add<Image>(At::Fill(), skin.fill)),
      knob_(Add<Image>(At::Fill(), skin.knob)) {
  SetMinSize(skin.size);
  SetValue(value);
}

void Slider::SetValue(float value) {
  // Follow divides by the travel's length. Where that is 0, 0/0 gives NaN, which counts as 0 here.
  value_ = std::isnan(value) ? 0 : Clamp01(value);
  InvalidateLayout();
}

void Slider::LayOutChildren(const Rect& content) {
  Widget::LayOutChildren(content);
  const Rect travel = Travel(content);
  // A content of 200 by 40 at the origin has its travel from (20, 20) to (180, 20), so 0.5 puts
  // the knob at (100, 20).
  const Vec2 knob = Lerp(travel.min, travel.max, value_);
  const Vec2 halfTrack(content.Size().y / 4);
  PutChild(track_, travel.Expanded(halfTrack));
  PutChild(fill_, Rect{travel.min, knob}.Expanded(halfTrack));
  PutChild(knob_, Rect::Around(knob, Vec2(content.Size().y)));
}

void Slider::Follow(const PointerEvent& event) {
  const Rect travel = Travel(ContentRect());
  const float before = value_;
  SetValue((CanvasTransform().Inverse().Point(event.position).x - travel.min.x) / travel.Size().x);
  if (value_ != before) OnChanged.Raise(value_);
}
