#include "harness/tutorial_hand.h"

#include <stdexcept>

#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace {

// A press that rests this long first is a drag on the field, not a tap.
constexpr float kHoldBeforeDrag = 0.1f;
// A step sees what was done at its next check, every half second, and then hides the hand.
constexpr float kStepNoticing = 1;
// A hand on a window that is still opening moves with it; a player taps where it comes to rest.
constexpr float kRest = 0.2f;

TutorialPointer* Hand() { return dynamic_cast<TutorialPointer*>(FindUnclipped("tutorial_hand")); }

}  // namespace

std::optional<HandGesture> ShownGesture() {
  const TutorialPointer* hand = Hand();
  if (!hand || !hand->IsShown() || hand->opacity < 1) return std::nullopt;
  if (hand->IsSliding()) {
    return HandGesture{TutorialPointer::AimAt(*hand->Target()), TutorialPointer::AimAt(*hand->SlideEnd())};
  }
  return HandGesture{hand->CanvasPosition(), std::nullopt};
}

HandGesture FollowHand(HeadlessRun& run, float patience) {
  if (!run.WaitUntil([] { return ShownGesture().has_value(); }, patience)) {
    throw std::runtime_error("The tutorial's hand does not show");
  }
  HandGesture gesture = *ShownGesture();
  for (;;) {
    run.Wait(kRest);
    const std::optional<HandGesture> now = ShownGesture();
    if (!now) return FollowHand(run, patience);
    if (*now == gesture) break;
    gesture = *now;
  }
  if (gesture.to) {
    run.Drag(gesture.from, *gesture.to, kHoldBeforeDrag);
  } else {
    run.Tap(gesture.from);
  }
  // Whatever comes next must not take the hand of this step for the hand of the next, so wait until it goes or moves;
  // it stays where a step wants the same again, such as four casts.
  (void)run.WaitUntil([&] { return ShownGesture() != gesture; }, kStepNoticing);
  return gesture;
}
