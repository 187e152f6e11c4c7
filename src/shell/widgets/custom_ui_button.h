#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

// The menus' button: it clicks, springs, and obeys one switch that silences all of its kind during a match.
// A button that must work in a match is a plain `Button` or a `CustomButton`.
class CustomUIButton : public Button {
 public:
  static inline bool GlobalInteractable = true;
  static void SetGlobalInteractable(bool isInteractable) { GlobalInteractable = isInteractable; }

  explicit CustomUIButton(Picture face = {});

  void OnPointerClick(const PointerEvent& event) override;
  // The keyboard passes over a button that would not answer.
  bool TakesFocus() const override { return GlobalInteractable && IsInteractable; }

  void SetInteractable(bool isInteractable) { IsInteractable = isInteractable; }
  // A button with one of the theme's faces that would not answer is drawn grey, so that it never passes for one that
  // would. Tiles and panels that are tapped show their own locked and taken looks and keep their colours, and so
  // does a button whose `greyWhenIdle` is off, such as the selected tab of a strip.
  bool LooksIdle() const;
  void Draw(Painter& painter) const override;
  // Goes to the first label among the children, if there is one.
  void SetText(std::string_view text);

  void PressAnimation();
  // The scale stays where it is.
  void CancelPressAnimation() { sequence_.Stop(); }

  bool IsInteractable = true;
  bool HasPressAnimation = true;
  bool hasClickSound = true;
  bool greyWhenIdle = true;

 private:
  Vec2 normalScale_{1, 1};
  Tween sequence_;
};
