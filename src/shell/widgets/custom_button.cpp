/*
 * Takes presses through a collider that points back at the button, checks them against the
 * button's own switch and the state of the match, and raises `OnClick` before a short shrink is
 * played.
 */
#include "shell/widgets/custom_button.h"

#include "battle/game.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;

bool MatchTakesInput() { return Game::InputsEnabled && !UIController::IsMatchWindowOpen(); }

}  // namespace

CustomButton::CustomButton(Vec2 size, Vec2 at) {
  SetLocalPosition(at);
  Attach<Collider>(Shape::Box(size), kLayer).pointerTarget = this;
}

void CustomButton::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable || (!isUiButton && !MatchTakesInput())) return;
  if (PlayClickSound) SoundsManager::PlayButtonClick();
  OnClick.Raise();
  pressAnimation_.Stop();
  // The click's handlers have already run and may have hidden the button, so its state is asked
  // only now.
  if (HasPressAnimation && IsActiveInHierarchy()) pressAnimation_ = Start(PressAnimation());
}

// Switching off ends the press animation, which must not leave the button small.
void CustomButton::OnDisable() { SetLocalScale(normalScale_.value_or(LocalScale())); }

Routine CustomButton::PressAnimation() {
  // Recorded once, so a press during the animation does not take the shrunken scale for the normal
  // one: 1 goes to 0.9 and back, never to 0.81.
  if (!normalScale_) normalScale_ = LocalScale();
  SetLocalScale(*normalScale_ * kPressedScale);
  co_await Seconds(kPressTime);
  SetLocalScale(*normalScale_);
}
