#pragma once

#include "core/math.h"

// Positions are canvas pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  // Since the event before.
  Vec2 delta;
  // The gesture ends without a release: the game went to the background, or the target was switched off.
  bool isCancelled = false;
};

// Something that the one pointer can act on: a widget, or a world object through its collider.
//
// A press goes to the nearest target, from the one under the pointer upwards, that takes presses. Once the pointer
// has moved a few pixels, the nearest that takes that drag gets it. Each then keeps its part of the gesture until the
// release, wherever the pointer goes. A release over the pressed target is a click, unless a drag was taken.
class PointerTarget {
 public:
  virtual bool TakesPresses() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  // The event tells the direction, so a list that scrolls up and down can leave sideways drags to its pager.
  virtual bool TakesDrag(const PointerEvent&) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // For the target under the pointer and those above it, also during a drag.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  // Positive notches scroll down. Answering false passes them upwards.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~PointerTarget() = default;
};
