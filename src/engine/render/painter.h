#pragma once

#include <span>

#include "core/color.h"
#include "core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/paint.h"
#include "engine/render/picture.h"

class RasterCache;
class TextLayout;
enum class GlyphLayer;

// What a node draws itself with, in its own local space. The node's transform, opacity and clip are applied for it.
//
// A picture is rasterised for the size of the rectangle that it is given, never for a node's `scale`: make things
// large by their size, and keep `scale` for motion.
class Painter {
 public:
  // What a node has inherited from those above it.
  struct State {
    // Into window pixels, in which the clip is measured too.
    Affine transform;
    Rect clip;
    float opacity = 1;
    float pixelsPerUnit = 1;
  };

  Painter(Mesh& mesh, RasterCache& rasters, const State& state) : mesh_(mesh), rasters_(rasters), state_(state) {}

  // The canvas pixels in one local unit, leaving aside any node's `scale`.
  float PixelsPerUnit() const { return state_.pixelsPerUnit; }

  // A sliced picture keeps its corners; any other is stretched over the rectangle.
  void DrawPicture(Picture picture, const Rect& rect, Color color, const Paint& paint = {});
  // An unsliced picture that `motion` moves, turns and scales within the local space, as if it were a child node.
  void DrawMovedPicture(Picture picture, const Rect& rect, const Affine& motion, Color color, bool additive);
  void DrawRect(const Rect& rect, Color color);
  // Sends the pixels to the graphics card anew each time.
  void DrawVideoFrame(const Bitmap& frame, const Rect& rect, Color color);
  // A band along the points. The picture, if any, repeats every `tileLength` (0 stretches it) and is shifted along
  // the band by `scroll` tiles.
  void DrawLine(std::span<const Vec2> points, float width, Color color, Picture picture = {}, float tileLength = 0,
                float scroll = 0, const Paint& paint = {});
  // `topLeft` is the corner of the box that the text was laid out for. The letters take the tint in place of the
  // style's colour; the outline and letters that a tag has coloured take only its alpha.
  void DrawText(const TextLayout& text, Vec2 topLeft, Color tint);

  // Calls `draw` with a painter for the space that `motion` places within the local one, as if for a child node.
  template <class Draw>
  void Moved(const Affine& motion, Draw draw) {
    State moved = state_;
    moved.transform = state_.transform * motion;
    Painter painter(mesh_, rasters_, moved);
    draw(painter);
  }

 private:
  // What the pieces of one picture have in common.
  struct Brush {
    int texture;
    Pixel color;
    Fill fill;
    // The rectangle that the fill is a share of.
    Rect whole;
  };

  bool Shows(const Rect& rect) const;
  bool IsOnPixelGrid() const;
  Vec2 OnPixel(Vec2 point) const;
  Rect OnPixels(const Rect& rect) const;
  Pixel Blended(Color color, bool additive = false) const;

  void AddPicture(Picture picture, float width, const Rect& uv, const Brush& brush);
  void AddPiece(const Rect& rect, const Rect& uv, const Brush& brush);
  void AddCutPiece(TexturedPolygon piece, const Brush& brush);
  void AddQuad(TexturedPolygon::Quad quad, int texture, Pixel color);
  void AddGlyphs(const TextLayout& text, Vec2 topLeft, Color tint, GlyphLayer layer);

  Mesh& mesh_;
  RasterCache& rasters_;
  const State& state_;
};
