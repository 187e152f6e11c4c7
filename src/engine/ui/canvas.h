#pragma once

#include "engine/ui/widget.h"

// A root of the interface. Every canvas covers the same 720 by 1280 pixels, which keep their shape in any window.
// Its world space has the origin at the top left corner.
class Canvas : public Widget {
 public:
  static constexpr Vec2 kSize{720, 1280};

  Canvas();
};

// Lets widgets stand in the world, such as a health bar over a monster: below it, sizes are canvas pixels again.
// It is centred on its position.
class WorldCanvas : public Widget {
 public:
  explicit WorldCanvas(Vec2 pixels = {}, Vec2 at = {});
};
