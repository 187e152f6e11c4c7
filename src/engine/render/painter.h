#pragma once

#include <span>

#include "core/color.h"
#include "core/math.h"
#include "engine/render/paint.h"
#include "engine/render/picture.h"

class TextLayout;

// What a node draws itself with, in its own local space. The node's transform, opacity and clip are applied for it.
//
// A picture is rasterised for the size of the rectangle that it is given, never for a node's `scale`: make things
// large by their size, and keep `scale` for motion.
class Painter {
 public:
  // A sliced picture keeps its corners; any other is stretched over the rectangle.
  void DrawPicture(Picture picture, const Rect& rect, Color color, const Paint& paint = {});
  void DrawRect(const Rect& rect, Color color);
  // A band along the points. The picture, if any, repeats every `tileLength` (0 stretches it) and is shifted along
  // the band by `scroll` tiles.
  void DrawLine(std::span<const Vec2> points, float width, Color color, Picture picture = {}, float tileLength = 0,
                float scroll = 0, const Paint& paint = {});
  // `topLeft` is the corner of the box that the text was laid out for.
  void DrawText(const TextLayout& text, Vec2 topLeft, Color tint);
};
