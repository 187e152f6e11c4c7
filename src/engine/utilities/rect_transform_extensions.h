#pragma once

#include "engine/ui/widget.h"

namespace RectTransformExtensions {

// Changes the pivot without moving the widget on the screen, also while it is scaled or turned. The new pivot is in
// shares of its size from the top left corner.
inline void SetPivot(Widget& widget, float x, float y) {
  const Vec2 shift = (Vec2(x, y) - widget.Pivot()) * widget.Size();
  widget.SetPivot({x, y});
  // The layout itself makes up for the shift of a widget that is neither scaled nor turned.
  widget.SetLocalPosition(widget.LocalPosition() + widget.LocalTransform().Vector(shift) - shift);
}

}  // namespace RectTransformExtensions
