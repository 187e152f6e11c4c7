/*
 * Builds a button from an icon, a caption and a number badge, and animates its scale and caption
 * color together when its selection changes.
 */
#include "shell/pages/scrolling_menu_button.h"

#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/number_panel.h"

namespace {

constexpr float kSelectedScale = 1.15f;
constexpr float kDeselectedScale = 1;
constexpr Color kSelectedTextColor = Color::White();
constexpr Color kDeselectedTextColor = Theme::kLabelColor;
constexpr float kSelectionTime = 0.5f;

}  // namespace

ScrollingMenuButton::ScrollingMenuButton(Picture icon, std::string_view captionKey)
    : text(Add<LocalizedText>(At::Bottom(128, 30).Offset(0, -6), captionKey,
                              Theme::kSmall.Sized(22).Colored(kDeselectedTextColor))),
      numberPanel(Add<NumberPanel>(At::Top().Offset(40, 6).Named("badge"))) {
  SetPivot({0.5f, 1});
  // The caption and the badge are added earlier, in the initializer list, so the icon has to be
  // moved to the first place among the children.
  Add<Image>(At::Top(68, 68).Offset(0, 13), icon).SetSiblingIndex(0);
}

void ScrollingMenuButton::SetSelection(bool isSelected) {
  CancelPressAnimation();
  Tween::StopAll(*this);
  Tween::Scale(*this, isSelected ? kSelectedScale : kDeselectedScale, kSelectionTime);
  // The caption is a widget of its own, so its running tint is stopped separately from the
  // button's scale.
  Tween::StopAll(text);
  Tween::Tint(text, isSelected ? kSelectedTextColor : kDeselectedTextColor, kSelectionTime);
}

void ScrollingMenuButton::SetNumber(int number) { numberPanel.SetNumber(number); }
