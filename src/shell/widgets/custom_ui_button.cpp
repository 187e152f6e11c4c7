/*
 * Lets a click through only if both the global switch and the button's own are on, then starts the
 * spring, plays the sound and raises `OnClick`, in that order. Drawing goes through `LooksIdle`,
 * which asks only the button's own switch, so the global one silences buttons without greying
 * them.
 */
#include "shell/widgets/custom_ui_button.h"

#include "core/reset_each_run.h"
#include "engine/ui/label.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.2f;
bool IsThemeFace(Picture face) {
  for (const char* theme : {Theme::kMainButton, Theme::kBuyButton, Theme::kSelectButton, Theme::kSpecialButton,
                            Theme::kCloseButton, Theme::kIdleButton}) {
    if (face.ToText() == theme) return true;
  }
  return false;
}

const ResetEachRun reset(CustomUIButton::GlobalInteractable);

}  // namespace

CustomUIButton::CustomUIButton(Picture face) : Button(face) { dipsWhileHeld = false; }

void CustomUIButton::OnPointerClick(const PointerEvent&) {
  if (!GlobalInteractable || !IsInteractable) return;
  if (HasPressAnimation) PressAnimation();
  if (hasClickSound) SoundsManager::PlayButtonClick();
  OnClick.Raise();
}

bool CustomUIButton::LooksIdle() const { return !IsInteractable && greyWhenIdle && IsThemeFace(GetPicture()); }

void CustomUIButton::Draw(Painter& painter) const {
  if (!LooksIdle()) return Image::Draw(painter);
  // Works on a copy, so the grey does not stay in `paint` once the button answers again.
  Paint look = paint;
  look.grey = true;
  DrawWith(painter, look);
}

void CustomUIButton::SetText(std::string_view text) {
  if (auto* const label = FindInChildren<Label>()) label->SetText(text);
}

void CustomUIButton::PressAnimation() {
  if (sequence_.IsRunning()) {
    sequence_.Stop();
    // Without this, a click in mid-spring at scale 0.95 would record 0.95 as normal, and quick
    // clicks would shrink the button for good.
    SetLocalScale(normalScale_);
  }
  normalScale_ = LocalScale();
  // Down to 0.9 of the normal scale and back, 0.2 seconds each way.
  sequence_ = Sequence(*this)
                  .Append(Tween::Scale(*this, normalScale_ * kPressedScale, kPressTime))
                  .Append(Tween::Scale(*this, normalScale_, kPressTime));
}
