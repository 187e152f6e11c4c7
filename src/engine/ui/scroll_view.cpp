/*
 * Keeps the scroll offset only as the content's negated local position along `axis_`. Drags, the
 * wheel tween and the glide all move it through `MoveTo`, which raises `OnScrolled`; layout calls
 * `PlaceContentAt` directly and so raises nothing. A drag runs `Glide` from its start, first to
 * measure speed and then to coast and spring back, and `StopMoving` ends whatever runs before
 * another movement begins.
 */
#include "engine/ui/scroll_view.h"

#include "core/time.h"
#include "engine/input/input.h"

namespace {

constexpr float kPixelsPerNotch = 110;
constexpr float kWheelSeconds = 0.15f;
// Past an end the content follows the pointer by this share.
constexpr float kGive = 0.4f;
// Exponents for one second: how soon the speed follows the pointer, a glide slows down, and an end pulls back.
constexpr float kSpeedFollowing = 20;
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
// In pixels a second, and pixels.
constexpr float kSlowestGlide = 8;
constexpr float kFastestGlide = 6000;
constexpr float kCloseEnough = 0.5f;

// The share that is left after this frame of something that decays at `rate`. Two frames of 1/60 s
// leave as much as one of 1/30 s, so the motion does not depend on the frame rate.
float KeptInFrame(float rate) { return std::exp(-rate * Time::Delta()); }

Stack& AddContent(Widget& view, ScrollView::Direction direction, float gap) {
  if (direction == ScrollView::Direction::Vertical) return view.Add<Column>(At::Top(kFill, kAuto), gap);
  return view.Add<Row>(At::Left(kAuto, kFill), gap, Align::Start);
}

}  // namespace

ScrollView::ScrollView(Direction direction, float gap)
    : axis_(direction == Direction::Vertical ? 1 : 0), content_(AddContent(*this, direction, gap)) {
  clipsChildren = true;
  blocksPointer = true;
}

float ScrollView::Offset() const {
  SettleLayout();
  return -content_.LocalPosition()[axis_];
}

float ScrollView::MaxOffset() const {
  SettleLayout();
  return maxOffset_;
}

void ScrollView::SetOffset(float offset) {
  StopMoving();
  MoveTo(Clamped(offset));
}

void ScrollView::ScrollTo(float offset, float seconds) {
  StopMoving();
  destination_ = Clamped(offset);
  // Clamped again at each step, since the content may become shorter while the tween runs.
  scroll_ = Tween::Number(*this, Offset(), destination_, seconds, [this](float now) { MoveTo(Clamped(now)); });
}

// Maps the descendant's rectangle up into the content's space, so it must lie below `content_`. In
// a view 400 long, an item 100 long that starts at 600 gives 600 - 300 * 0.5 = 450 for `Center`.
float ScrollView::OffsetOf(const Widget& descendant, Align where) const {
  Affine toContent;
  for (const Node* node = &descendant; node && node != &content_; node = node->Parent()) {
    toContent = node->LocalTransform() * toContent;
  }
  const Rect rect = toContent.Bounds(descendant.LocalRect());
  const float start = rect.min[axis_] - content_.LocalRect().min[axis_];
  return Clamped(start - (ContentRect().Size()[axis_] - rect.Size()[axis_]) * ShareOf(where));
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  return IsEnabled() && travel[axis_] >= travel[1 - axis_];
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  StopMoving();
  const float inside = Clamped(Offset());
  // Undoes the resistance that `OnDrag` applies, so that content caught beyond an end does not
  // jump: shown at -40, it gives -40 / 0.4 = -100, which `OnDrag` turns back into -40.
  draggedOffset_ = inside + (Offset() - inside) / kGive;
  isDragged_ = true;
  Restart(glide_, Glide(Offset()));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsEnabled()) return;
  draggedOffset_ -= CanvasTransform().Inverse().Vector(event.delta)[axis_];
  MoveTo(Lerp(Clamped(draggedOffset_), draggedOffset_, kGive));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  isDragged_ = false;
  // The glide still runs after a cancelled drag, but only to pull the content back from beyond an
  // end.
  if (event.isCancelled) velocity_ = 0;
  if (!glide_.IsRunning()) MoveTo(Clamped(Offset()));
}

bool ScrollView::OnWheel(float notches) {
  if (!IsEnabled() || MaxOffset() == 0) return false;
  // Quick notches add up from where the last one was heading: a second one from 0 aims at 220,
  // even if the tween has only reached 40.
  const float from = scroll_.IsRunning() ? destination_ : Offset();
  if (!isDragged_) ScrollTo(from + notches * kPixelsPerNotch, kWheelSeconds);
  return true;
}

Vec2 ScrollView::PreferredSize(float availableWidth) const {
  return Measure(content_, availableWidth - Padding().Sum().x) + Padding().Sum();
}

void ScrollView::LayOutChildren(const Rect& content) {
  const Rect view = content_.GetPlace().margin.Inside(content);
  Rect whole = view;
  // A row is measured without a limit, as `Measure` would otherwise cut its width to the view's.
  const float length = Measure(content_, axis_ == 0 ? kUnlimited : view.Size().x)[axis_];
  maxOffset_ = std::max(length - view.Size()[axis_], 0.0f);
  whole.max[axis_] += maxOffset_;
  // Other children are placed in the view itself and do not scroll.
  ForEachActiveChild([&](Widget& child) { PutChild(child, &child == &content_ ? whole : RectIn(child, content)); });
  // Needs `maxOffset_` from above, as `Clamped` reads it. A running glide is left alone because it
  // may rightly be beyond an end.
  if (!glide_.IsRunning()) PlaceContentAt(Clamped(Offset()));
}

void ScrollView::OnDisable() {
  isDragged_ = false;
  glide_.Stop();
  // The next layout brings the content back from beyond an end.
  InvalidateLayout();
}

// Measures the speed for as long as the drag lasts, and then lets the content run out.
Routine ScrollView::Glide(float before) {
  velocity_ = 0;
  for (co_await NextFrame(); isDragged_; co_await NextFrame()) {
    // A frame without time would divide by zero; `before` stays, so its movement counts in the
    // next one.
    if (Time::Delta() <= 0) continue;
    const float speed = (Offset() - before) / Time::Delta();
    before = Offset();
    // At 60 frames a second about 72% of the old speed is kept, which evens out jerks of the
    // pointer.
    velocity_ = Lerp(std::clamp(speed, -kFastestGlide, kFastestGlide), velocity_, KeptInFrame(kSpeedFollowing));
  }
  while (GlideOneFrame()) co_await NextFrame();
  MoveTo(Clamped(Offset()));
}

bool ScrollView::GlideOneFrame() {
  const bool isCaught = Input::WasPointerPressed() && CanvasRect().Contains(Input::PointerPosition());
  // A press on the view stops the coasting, though the spring still works beyond an end.
  if (isCaught) velocity_ = 0;
  const float moved = Offset() + velocity_ * Time::Delta();
  const float beyond = moved - Clamped(moved);
  velocity_ *= KeptInFrame(beyond == 0 ? kFriction : 2 * kSpring);
  // With a maximum of 500, 530 leaves 30 beyond, which shrinks to about 23.8 in a frame of 1/60 s.
  MoveTo(Clamped(moved) + beyond * KeptInFrame(kSpring));
  return std::abs(velocity_) > kSlowestGlide || std::abs(beyond) > kCloseEnough;
}

void ScrollView::StopMoving() {
  scroll_.Stop();
  // During a drag the glide is what measures the speed, so it has to go on.
  if (!isDragged_) glide_.Stop();
}

void ScrollView::MoveTo(float offset) {
  if (PlaceContentAt(offset)) OnScrolled.Raise();
}

bool ScrollView::PlaceContentAt(float offset) {
  Vec2 place = content_.LocalPosition();
  if (place[axis_] == -offset) return false;
  place[axis_] = -offset;
  content_.SetLocalPosition(place);
  return true;
}
