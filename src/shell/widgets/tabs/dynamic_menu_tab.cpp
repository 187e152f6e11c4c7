/*
 * Switches a tab between two looks that differ in button picture, width, icon height and caption
 * opacity. `Select` and `Deselect` pass their targets to `Transform`, which applies them at once
 * or through three tweens, and the changing width makes the menu lay its tabs out again.
 */
#include "shell/widgets/tabs/dynamic_menu_tab.h"

#include "shell/theme.h"

namespace UI::Elements::Menu {

namespace {

constexpr Ease EaseType = Ease::OutBack;
constexpr float transformationDuration = 0.3f;
constexpr float iconRepositionDuration = 0.3f;
constexpr float fadeDuration = 0.25f;

constexpr float selectedWidth = 240;
constexpr float deselectedWidth = 120;
constexpr Vec2 iconSelectedPosition{0, -32};
constexpr Vec2 iconDeselectedPosition{0, -4};
constexpr float kIconSize = 60;
constexpr float kCaptionHeight = 36;
constexpr Insets kCaptionMargin{12, 0, 12, 16};

}  // namespace

DynamicMenuTab::DynamicMenuTab(Picture icon, std::string_view captionKey)
    : iconTransform(Add<Image>(At::Center(kIconSize, kIconSize), icon)),
      caption(Add<LocalizedText>(At::Bottom(kFill, kCaptionHeight).Margin(kCaptionMargin), captionKey,
                                 Theme::kHeading.Sized(26))) {
  HasPressAnimation = false;
  // Gives the tab its idle picture and a width of 120 before it is first measured; the width is 0
  // until then.
  Deselect(true);
}

void DynamicMenuTab::Select(bool instant) {
  SetPicture(Theme::kSelectButton);
  Transform(selectedWidth, iconSelectedPosition, 1, instant);
}

void DynamicMenuTab::Deselect(bool instant) {
  SetPicture(Theme::kIdleButton);
  Transform(deselectedWidth, iconDeselectedPosition, 0, instant);
}

// The available width is ignored: the menu scales this wish to the room it has.
Vec2 DynamicMenuTab::PreferredSize(float) const { return {preferredWidth_, Theme::kButtonHeight}; }

void DynamicMenuTab::Transform(float width, Vec2 iconPosition, float captionAlpha, bool instant) {
  // A tween left running from an earlier change would go on writing over the values set below, in
  // the instant case too.
  _transformTween.Stop();
  _iconTween.Stop();
  _captionTween.Stop();
  if (instant) {
    SetPreferredWidth(width);
    iconTransform.SetLocalPosition(iconPosition);
    caption.color.a = captionAlpha;
    return;
  }
  const auto resize = [this](float now) { SetPreferredWidth(now); };
  // The curve overshoots, which an alpha must not.
  const auto fade = [this](float now) { caption.color.a = Clamp01(now); };
  // Starts from the present width, not from the other state's, so a tab that is deselected halfway
  // through growing turns back without a jump.
  _transformTween = Tween::Number(*this, preferredWidth_, width, transformationDuration, resize).With(EaseType);
  _iconTween = Tween::Move(iconTransform, iconPosition, iconRepositionDuration).With(EaseType);
  _captionTween = Tween::Number(*this, caption.color.a, captionAlpha, fadeDuration, fade).With(EaseType);
}

void DynamicMenuTab::SetPreferredWidth(float width) {
  preferredWidth_ = width;
  // The neighbours' widths depend on this one, so each step of the tween needs a new layout.
  InvalidateLayout();
}

}  // namespace UI::Elements::Menu
