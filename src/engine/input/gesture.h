#pragma once

#include <vector>

#include "engine/input/hit_test.h"

// Turns the moves, presses and releases of the one pointer into the notices that `PointerTarget` describes.
class Gesture {
 public:
  Vec2 Position() const { return event_.position; }
  bool IsDown() const { return isDown_; }

  void MoveTo(Vec2 position);
  // These three act where the pointer is.
  void Press();
  void Release();
  void Wheel(float notches);

  void Cancel();
  // Cancels the part of any target that has been switched off since it took it.
  void DropDeafTargets();

 private:
  using Notice = void (PointerTarget::*)(const PointerEvent&);

  void Notify(const HeldTarget& held, Notice notice, bool isCancelled = false) const;
  void Hover(const std::vector<HeldTarget>& targets);
  void OfferDrag();

  PointerEvent event_;
  bool isDown_ = false;
  bool wasDragTaken_ = false;
  HitTest under_;
  HeldTarget pressed_;
  HeldTarget dragged_;
  std::vector<HeldTarget> underPress_;
  std::vector<HeldTarget> hovered_;
};
