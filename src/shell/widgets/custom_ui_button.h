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

  // A button with one of the theme's faces that would not answer turns grey, so that it never passes for one that
  // would. Tiles and panels that are tapped show their own locked and taken looks and keep their colours.
  void SetInteractable(bool isInteractable);
  // Goes to the first label among the children, if there is one.
  void SetText(std::string_view text);

  void PressAnimation();
  // The scale stays where it is.
  void CancelPressAnimation() { sequence_.Stop(); }

  bool IsInteractable = true;
  bool HasPressAnimation = true;
  bool hasClickSound = true;

 private:
  Vec2 normalScale_{1, 1};
  Tween sequence_;
};
