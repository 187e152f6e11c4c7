#pragma once

#include "core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// An image that can be clicked. It dips while it is held. With the keyboard focus, Enter or Space clicks it.
class Button : public Image {
 public:
  explicit Button(Picture face = {});

  // At least a fingertip wide and high, however small it is drawn.
  Rect PointerRect() const override;
  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool TakesFocus() const override { return true; }
  bool OnKey(Key key) override;

  Signal<> OnClick;
  bool dipsWhileHeld = true;

 protected:
  void OnDisable() override;

 private:
  Tween ScaleFace(float from, float to, float seconds);

  // Not the button itself, whose tweens a screen may stop at any moment.
  Owner dipOwner_;
  Tween dip_;
};
