#pragma once

#include "engine/ui/scroll_view.h"

namespace ScrollRectExtensions {

// Where the content stands when the child's top is at the top of the view or, in a horizontal view, its middle in the
// middle, as far as the content reaches. The view's offset is the opposite: `view.SetOffset(-position.y)`.
inline Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& view, const Widget& child) {
  return view.IsVertical() ? Vec2(0, -view.OffsetOf(child)) : Vec2(-view.OffsetOf(child, Align::Center), 0);
}

}  // namespace ScrollRectExtensions
