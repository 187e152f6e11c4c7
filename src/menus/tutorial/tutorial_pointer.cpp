/*
 * Moves and pulses the tutorial's hand, with two handles deciding what controls its position. With
 * one target, OnUpdate aims it afresh every frame; with two, Slide runs a tween that starts itself
 * again on completion; with none, the hand stays where it was last put. Hide empties both handles
 * and clears the shown flag, which stops the frame updates and keeps a finished slide from
 * starting over.
 */
#include "menus/tutorial/tutorial_pointer.h"

#include <cmath>

#include "core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr Vec2 kHandSize{120, 140};
// Where the fingertip lies in the drawing, from its top left corner.
constexpr Vec2 kFingertip{45, 5};

// A target in a list that has been scrolled away from it comes back into view, so that the hand never points at what
// cannot be seen.
void KeepInView(const Node& target) {
  const auto* widget = dynamic_cast<const Widget*>(&target);
  if (!widget) return;
  for (Node* above = widget->Parent(); above; above = above->Parent()) {
    auto* const view = dynamic_cast<ScrollView*>(above);
    if (!view) continue;
    const Rect shown = view->CanvasRect();
    // Read anew for each scroll view on the way up, since centring the target in an inner list
    // moves it before an outer list is tested.
    const Rect rect = widget->CanvasRect();
    const int axis = view->IsVertical() ? 1 : 0;
    if (rect.min[axis] < shown.min[axis] || rect.max[axis] > shown.max[axis]) {
      view->SetOffset(view->OffsetOf(*widget, Align::Center));
    }
  }
}

}  // namespace

TutorialPointer::TutorialPointer()
    : hand_(Add<Image>(At::TopLeft(kHandSize.x, kHandSize.y).Offset(-kFingertip.x, -kFingertip.y), "tutorial/hand")) {
  name = "tutorial_hand";
  SetDefaultPlace(At::TopLeft(0, 0));
  SetPivot({0, 0});
  catchesInput = false;
  opacity = 0;
}

void TutorialPointer::Show() {
  shown = true;
  Tween::StopAll(*this, Tween::Property::Opacity);
  Tween::Fade(*this, 1, kFadeTime);
}

void TutorialPointer::Hide(bool instant) {
  Tween::StopAll(*this, Tween::Property::Position);
  target = nullptr;
  target2 = nullptr;
  shown = false;
  Tween::StopAll(*this, Tween::Property::Opacity);
  if (instant) opacity = 0;
  Tween::Fade(*this, 0, kFadeTime);
}

void TutorialPointer::SetTarget(Node& followed) {
  target = followed;
  target2 = nullptr;
}

void TutorialPointer::SetWorldPosition(float x, float y) {
  target = nullptr;
  target2 = nullptr;
  Node::SetWorldPosition({x, y});
}

void TutorialPointer::SetTwoTargets(Node& from, Node& to) {
  if (!shown) return;
  target = from;
  target2 = to;
  Slide();
}

Vec2 TutorialPointer::AimAt(const Node& node) {
  if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->CanvasRect().Center();
  return node.CanvasPosition();
}

void TutorialPointer::SetZRotation(float degrees) { SetLocalRotation(degrees); }

void TutorialPointer::Slide() {
  Tween::StopAll(*this, Tween::Property::Position);
  if (!target || !target2) return;
  Node::SetWorldPosition(AimAt(*target));
  // The end is read once per pass, so a target that moves meanwhile is caught only by the next
  // slide.
  Tween::MoveInWorld(*this, AimAt(*target2), kSlideTime).With(Ease::OutQuart).OnComplete([this] {
    if (shown) Slide();
  });
}

void TutorialPointer::OnUpdate() {
  if (!shown) return;
  // With the defaults the scale swings between 0.95 and 1.05. The frequency multiplies the time
  // inside the sine, so 2 gives one full cycle whenever the clock advances by about 3.14.
  const float pulse = 1 + static_cast<float>(std::sin(Time::Now() * frequency)) * scaleRange;
  SetLocalScale({pulse, pulse});
  if (target && !target2) {
    KeepInView(*target);
    Node::SetWorldPosition(AimAt(*target));
  }
}
