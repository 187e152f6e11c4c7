#include "harness/tutorial_hand.h"

#include <stdexcept>

#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace {

// A press that rests this long first is a drag on the field, not a tap.
constexpr float kHoldBeforeDrag = 0.1f;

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
  const HandGesture gesture = *ShownGesture();
  if (gesture.to) {
    run.Drag(gesture.from, *gesture.to, kHoldBeforeDrag);
  } else {
    run.Tap(gesture.from);
  }
  return gesture;
}
