#pragma once

#include <optional>

#include "engine/physics/collider.h"

// A button that stands in the world, such as those of the battlefield. It fires as soon as it is pressed, and only
// while the match takes input unless it is marked as part of the interface. Its looks are its children.
class CustomButton : public Node, public PointerTarget {
 public:
  static constexpr Collider::Layers kLayer = 1;

  // `size` is the area that takes the press, in world units.
  explicit CustomButton(Vec2 size, Vec2 at = {});

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;

  void SetInteractable(bool isInteractable) { IsInteractable = isInteractable; }

  Signal<> OnClick;
  bool IsInteractable = true;
  bool PlayClickSound = true;
  bool HasPressAnimation = true;
  bool isUiButton = false;

 private:
  void OnDisable() override;
  Routine PressAnimation();

  RoutineHandle pressAnimation_;
  std::optional<Vec2> normalScale_;
};
