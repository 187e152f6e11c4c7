#pragma once

#include "core/signal.h"
#include "engine/ui/controls/control_skin.h"
#include "engine/ui/image.h"

// A knob on a track, for a value from 0 to 1. The knob is as large as the slider is high.
class Slider : public Widget {
 public:
  explicit Slider(const ControlSkin& skin, float value = 0);

  float Value() const { return value_; }
  void SetValue(float value);

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { Follow(event); }
  bool TakesDrag(const PointerEvent&) const override { return true; }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

  // Raised for what the player does, not for `SetValue`.
  Signal<float> OnChanged;

 protected:
  void LayOutChildren(const Rect& content) override;

 private:
  void Follow(const PointerEvent& event);

  Image& track_;
  Image& fill_;
  Image& knob_;
  float value_ = 0;
};
