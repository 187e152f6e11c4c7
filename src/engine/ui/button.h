#pragma once

#include "core/signal.h"
#include "engine/ui/image.h"

// An image that can be clicked. It dips while it is held.
class Button : public Image {
 public:
  explicit Button(Picture face = {});

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> OnClick;
  bool dipsWhileHeld = true;
};
