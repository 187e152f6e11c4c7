/*
 * Places the interface's root from its top left corner, and scales world canvases from pixels to
 * world units.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world_layer.h"

Canvas::Canvas() {
  SetPlace(At::TopLeft(kSize.x, kSize.y));
  SetPivot({0, 0});
}

WorldCanvas::WorldCanvas(Vec2 pixels, Vec2 at) {
  SetPlace(At::Center(pixels.x, pixels.y));
  SetLocalPosition(at);
  restingScale_ = 1 / WorldLayer::kPixelsPerUnit;
}
