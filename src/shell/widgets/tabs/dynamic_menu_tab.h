#pragma once

#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/localized_text.h"

namespace UI::Elements::Menu {

// A tab of a `DynamicHorizontalMenu`. Selected, it grows, lifts its icon and fades in its caption.
class DynamicMenuTab : public CustomUIButton {
 public:
  DynamicMenuTab(Picture icon, std::string_view captionKey);

  void Select(bool instant = false);
  void Deselect(bool instant = false);

  Vec2 PreferredSize(float availableWidth) const override;

  Image& iconTransform;
  LocalizedText& caption;

 private:
  void Transform(float width, Vec2 iconPosition, float captionAlpha, bool instant);
  void SetPreferredWidth(float width);

  float preferredWidth_ = 0;
  Tween _transformTween;
  Tween _iconTween;
  Tween _captionTween;
};

}  // namespace UI::Elements::Menu

using UI::Elements::Menu::DynamicMenuTab;
