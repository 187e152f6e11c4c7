/*
 * Keeps its state only in the visibility of the check mark.
 */
#include "engine/ui/controls/toggle.h"

namespace {

constexpr float kCheckMargin = 8;

}  // namespace

Toggle::Toggle(const ControlSkin& skin, bool isOn)
    : Button(skin.box), check_(Add<Image>(At::Fill(kCheckMargin), skin.check)) {
  SetMinSize(Vec2(skin.size.y));
  SetOn(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  SetOn(!IsOn());
  // The state has already flipped, so listeners find IsOn in agreement.
  OnChanged.Raise(IsOn());
  Button::OnPointerClick(event);
}
