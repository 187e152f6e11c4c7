/*
 * Keeps the state of one pointer gesture and reports it to the targets that a hit test finds. Each
 * move tests again and updates the hover, while a press fixes which targets may take part until
 * the release or a cancel. A handler can change the scene or end the gesture, so a part is emptied
 * before its ending notice goes out.
 */
#include "engine/input/gesture.h"

#include "core/failure.h"
#include "core/log.h"
#include "engine/scene/node.h"

namespace {

// In canvas pixels: a finger wobbles this much in a tap.
constexpr float kDragThreshold = 12;

bool Contains(const std::vector<HeldTarget>& targets, const HeldTarget& target) {
  return std::ranges::find(targets, target) != targets.end();
}

}  // namespace

void Gesture::MoveTo(Vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  under_.Run(position);
  Hover(under_.Targets());
  if (!isDown_ || event_.delta == Vec2()) return;
  if (!wasDragTaken_) OfferDrag();
  if (dragged_.IsListening()) Notify(dragged_, &PointerTarget::OnDrag);
}

void Gesture::Press() {
  isDown_ = true;
  wasDragTaken_ = false;
  event_.pressPosition = event_.position;
  // A copy, because later moves replace the targets in `under_` while a drag is still offered to
  // those that lay under the press.
  underPress_ = under_.Targets();
  pressed_ = under_.PressTarget();
  // The trail that leads up to a failure in the log.
  const std::string_view name = pressed_.node ? std::string_view(pressed_.node->name) : "nothing";
  Log::Info("[Input] Press at {:.0f} {:.0f} on {}", event_.position.x, event_.position.y, name);
  Notify(pressed_, &PointerTarget::OnPointerDown);
}

void Gesture::Release() {
  DropDeafTargets();
  isDown_ = false;
  const HeldTarget pressed = std::exchange(pressed_, {});
  // Decided before OnPointerUp, whose handler may change the scene; the target must then still be
  // listening to get its click.
  const bool isClick = !wasDragTaken_ && Contains(under_.Targets(), pressed);
  Notify(pressed, &PointerTarget::OnPointerUp);
  if (isClick && pressed.IsListening()) Notify(pressed, &PointerTarget::OnPointerClick);
  Notify(std::exchange(dragged_, {}), &PointerTarget::OnEndDrag);
}

void Gesture::Wheel(float notches) {
  for (const HeldTarget& held : under_.Targets()) {
    if (held.IsListening() && held.target->OnWheel(notches)) return;
  }
}

void Gesture::Cancel() {
  isDown_ = false;
  Hover({});
  Notify(std::exchange(pressed_, {}), &PointerTarget::OnPointerUp, true);
  Notify(std::exchange(dragged_, {}), &PointerTarget::OnEndDrag, true);
}

// An empty part counts as not listening too, but Notify ignores it. `wasDragTaken_` stays set, so
// a dropped drag is neither offered again nor turned into a click.
void Gesture::DropDeafTargets() {
  if (!pressed_.IsListening()) Notify(std::exchange(pressed_, {}), &PointerTarget::OnPointerUp, true);
  if (!dragged_.IsListening()) Notify(std::exchange(dragged_, {}), &PointerTarget::OnEndDrag, true);
}

void Gesture::Notify(const HeldTarget& held, Notice notice, bool isCancelled) const {
  PointerTarget* const target = held.Get();
  if (!target) return;
  PointerEvent event = event_;
  event.isCancelled = isCancelled;
  Failures::Contain([&] { (target->*notice)(event); });
}

void Gesture::Hover(const std::vector<HeldTarget>& targets) {
  for (HeldTarget& held : hovered_) {
    // A target that was left is emptied in place and erased after the loop. One whose node is gone
    // equals an empty one, so it goes without a notice.
    if (!held.IsListening() || !Contains(targets, held)) Notify(std::exchange(held, {}), &PointerTarget::OnPointerExit);
  }
  std::erase(hovered_, HeldTarget());
  for (const HeldTarget& held : targets) {
    if (!held.IsListening() || Contains(hovered_, held)) continue;
    hovered_.push_back(held);
    Notify(held, &PointerTarget::OnPointerEnter);
  }
}

// A drag that nobody takes is offered again with each move, as its direction may still change.
void Gesture::OfferDrag() {
  // Measured from the press, not from the last move: going from 100, 100 to 108, 108 is about 11.3
  // and too short, while 109, 109 is about 12.7 and gets offered.
  if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold) return;
  const auto taker = std::ranges::find_if(
      underPress_, [this](const HeldTarget& held) { return held.IsListening() && held.target->TakesDrag(event_); });
  if (taker == underPress_.end()) return;
  wasDragTaken_ = true;
  dragged_ = *taker;
  Notify(dragged_, &PointerTarget::OnBeginDrag);
}
