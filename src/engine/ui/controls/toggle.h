#pragma once

#include "engine/ui/button.h"
#include "engine/ui/controls/control_skin.h"

// A box that a click checks and unchecks.
class Toggle : public Button {
 public:
  explicit Toggle(const ControlSkin& skin, bool isOn = false);

  bool IsOn() const { return check_.visible; }
  void SetOn(bool isOn) { check_.visible = isOn; }

  void OnPointerClick(const PointerEvent& event) override;

  // Raised for what the player does, not for `SetOn`.
  Signal<bool> OnChanged;

 private:
  Image& check_;
};
