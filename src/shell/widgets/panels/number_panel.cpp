/*
 * Switches a badge on or off with each number it gets, and off at its start if none came before.
 */
#include "shell/widgets/panels/number_panel.h"

#include "shell/theme.h"

namespace {

constexpr Vec2 kSmallest{40, 40};
constexpr Insets kPadding{11, 0, 11, 2};

}  // namespace

NumberPanel::NumberPanel() : Image("ui/badge"), numberText(Add<Label>(At::Center(), "", Theme::kCaption)) {
  SetMinSize(kSmallest);
  SetPadding(kPadding);
}

void NumberPanel::SetNumber(int number) {
  // Set before the start, a 3 stays visible, because `OnStart` then leaves the badge alone.
  isInitialized = true;
  numberText.SetNumber(number);
  SetActive(number > 0);
}

void NumberPanel::OnStart() {
  if (!isInitialized) SetActive(false);
}
