/*
 * Turns pictures, rectangles, bands and text into textured quads. A draw call first gives up on
 * what cannot show, before it asks the raster cache for anything. It then lays out its quads in
 * local units, snapped to window pixels where the node is at rest, and cuts them there if a fill
 * asks for it. Last, the corners go through the node's transform and reach the mesh together with
 * the clip.
 */
#include "engine/render/painter.h"

#include "engine/render/raster_cache.h"
#include "engine/text/text_layout.h"

namespace {

using Quad = TexturedPolygon::Quad;

// Bounds the work for a band that is absurdly long for its tiles.
constexpr int kMostTilesInSegment = 1000;
// A sharp bend is cut off rather than drawn out to a spike longer than this many half widths.
constexpr float kLongestMitre = 2;

Quad QuadOf(const Rect& rect, const Rect& uv) {
  return {{{rect.min, uv.min},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
           {rect.max, uv.max},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

// The point at those shares of a rectangle's width and height.
Vec2 Within(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

// With y pointing down, a band heading along (1, 0) has its right edge towards (0, 1).
Vec2 RightOf(Vec2 direction) { return {-direction.y, direction.x}; }

// From a point of a band to its right edge, for a half width of 1.
Vec2 MitreAt(std::span<const Vec2> points, std::size_t i) {
  // An end of the band has only one direction; the other stays zero, so the mitre there is square
  // to the band.
  const Vec2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2();
  const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec2();
  const Vec2 along = Normalized(in + out);
  // The sharper the bend, the longer the mitre has to be to keep the band's width: a right angle
  // has a dot product of 0.71 and gets 1.41. The larger of the two products is taken because at an
  // end the missing direction gives 0.
  return RightOf(along) / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
}

// A straight part of a band.
struct Segment {
  // `part` gives shares of the length in x, and distances to the right of the middle in y.
  Quad Piece(const Rect& part, const Rect& uv) const {
    Quad quad = QuadOf(part, uv);
    for (auto& [position, unused] : quad) {
      // At a share of 0 or 1 the offset is the mitre of that joint alone. The neighbouring segment
      // uses the same one, so the two meet without a gap.
      position = Lerp(from, to, position.x) + Lerp(fromMitre, toMitre, position.x) * position.y;
    }
    return quad;
  }

  Vec2 from, to;
  Vec2 fromMitre, toMitre;
};

// Gives `add` a plain band whose edges fade out over `fade`, which keeps a slanted one smooth.
void ForPlainPieces(const Segment& segment, float halfWidth, float fade, const Rect& whiteBand, auto add) {
  // The fade is centred on the true edge: a half width of 3 and a fade of 1 give lines at -3.5,
  // -2.5, 2.5 and 3.5. A band thinner than the fade has an inner half width of 0 and consists of
  // its two fades.
  const float inner = std::max(halfWidth - fade / 2, 0.0f);
  const std::array across{-inner - fade, -inner, inner, inner + fade};
  // The middles of the white band's four rows.
  const auto row = [&](std::size_t i) { return Within(whiteBand, {0.5f, (i + 0.5f) / 4}); };
  for (std::size_t i = 0; i + 1 < across.size(); ++i) {
    add(segment.Piece({{0, across[i]}, {1, across[i + 1]}}, {row(i), row(i + 1)}));
  }
}

// Gives `add` the tiles from `first` to `last`, counted along the whole band. An atlas cannot repeat by itself.
void ForTiles(const Segment& segment, float halfWidth, float first, float last, const Rect& uv, auto add) {
  // From 0.3 to 2.1 this gives three pieces: 0.3 to 1, 1 to 2, and 2 to 2.1. The first shows the
  // picture from 0.3 of its width on, the last only its first tenth.
  float tile = std::floor(first);
  for (int count = 0; tile < last && count < kMostTilesInSegment; ++tile, ++count) {
    const float from = std::max(tile, first);
    const float to = std::min(tile + 1, last);
    add(segment.Piece({{(from - first) / (last - first), -halfWidth}, {(to - first) / (last - first), halfWidth}},
                      {Within(uv, {from - tile, 0}), Within(uv, {to - tile, 1})}));
  }
}

float LengthOf(std::span<const Vec2> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

PictureTone ToneOf(const Paint& paint) { return paint.grey ? PictureTone::Grey : PictureTone::Natural; }

}  // namespace

void Painter::DrawPicture(Picture picture, const Rect& rect, Color color, const Paint& paint) {
  if (!picture || color.a <= 0 || paint.fill.amount <= 0 || !Shows(rect)) return;
  // Uses the size before snapping, because snapping rounds each corner by itself and can change
  // the size by a pixel as the rectangle moves.
  const float width = RasterCache::WidthFor(picture, rect.Size() * PixelsPerUnit(), paint.cornerScale);
  const Rect whole = OnPixels(rect);
  const auto add = [&](PictureTone tone, Color tint) {
    const TextureRegion region = rasters_.PictureAt(picture, width, tone);
    AddPicture(picture, width, region.uv, {region.texture, Blended(tint, paint.additive), paint.fill, whole});
  };
  add(ToneOf(paint), color);
  // A flash is a second, white copy over the first, with the same rectangle and fill. At 0.5 it
  // has half the alpha of the picture's tint.
  if (paint.flash > 0) add(PictureTone::White, Color::White().WithAlpha(color.a * Clamp01(paint.flash)));
}

void Painter::DrawMovedPicture(Picture picture, const Rect& rect, const Affine& motion, Color color, bool additive) {
  if (!picture || color.a <= 0 || !Shows(motion.Bounds(rect))) return;
  const float width = RasterCache::WidthFor(picture, rect.Size() * PixelsPerUnit(), 1);
  const TextureRegion region = rasters_.PictureAt(picture, width, PictureTone::Natural);
  Quad quad = QuadOf(rect, region.uv);
  // The motion applies first, in local units; AddQuad adds the node's transform. There is no
  // snapping here, and a nine-slice is stretched as a whole.
  for (auto& corner : quad) corner.position = motion.Point(corner.position);
  AddQuad(quad, region.texture, Blended(color, additive));
}

void Painter::DrawRect(const Rect& rect, Color color) {
  if (color.a <= 0 || !Shows(rect)) return;
  const TextureRegion& white = rasters_.WhiteBand();
  // All four corners sample the same point of the band, so the rectangle is one even colour
  // without faded edges.
  AddQuad(QuadOf(OnPixels(rect), {white.uv.Center(), white.uv.Center()}), white.texture, Blended(color));
}

void Painter::DrawVideoFrame(const Bitmap& frame, const Rect& rect, Color color) {
  if (color.a <= 0 || !Shows(rect)) return;
  const TextureRegion& region = rasters_.VideoFrame(frame);
  AddQuad(QuadOf(OnPixels(rect), region.uv), region.texture, Blended(color));
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color color, Picture picture, float tileLength,
                       float scroll, const Paint& paint) {
  const float length = LengthOf(points);
  // Written so that a length of not-a-number is turned away too. Fewer than two points have a
  // length of 0.
  if (!(length > 0) || width <= 0 || color.a <= 0) return;
  if (tileLength <= 0) tileLength = length;

  // The raster goes by the band's width alone, so that a beam of changing length needs only one.
  const TextureRegion region =
      picture
          ? rasters_.PictureAt(picture, width * PixelsPerUnit() * picture.Size().x / picture.Size().y, ToneOf(paint))
          : rasters_.WhiteBand();
  const Pixel blended = Blended(color, paint.additive);
  const auto add = [&](const Quad& quad) { AddQuad(quad, region.texture, blended); };
  // The size of a window pixel in local units, without regard to any scale of the node itself.
  const float windowPixel = 1 / (PixelsPerUnit() * rasters_.Scale());

  // A scroll of 0.25 starts the band at 0.75 of a tile, so the next tile begins a quarter further
  // on. A growing scroll thus moves the pattern from the first point towards the last.
  float tiles = glm::fract(-scroll);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i - 1] == points[i]) continue;
    const Segment segment{points[i - 1], points[i], MitreAt(points, i - 1), MitreAt(points, i)};
    // The count runs on from segment to segment, so the pattern continues through a bend.
    const float tilesAfter = tiles + glm::distance(segment.from, segment.to) / tileLength;
    if (!picture) {
      ForPlainPieces(segment, width / 2, windowPixel, region.uv, add);
    } else if (tilesAfter > tiles) {
      // A segment too short to change the running count is left out, since ForTiles divides by the
      // difference.
      ForTiles(segment, width / 2, tiles, tilesAfter, region.uv, add);
    }
    tiles = tilesAfter;
  }
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, Color tint) {
  if (tint.a <= 0) return;
  // All outlines go in before any fill, so that no outline covers the letter next to it.
  if (text.Outline().a > 0) AddGlyphs(text, topLeft, tint, GlyphLayer::Outline);
  AddGlyphs(text, topLeft, tint, GlyphLayer::Fill);
}

bool Painter::Shows(const Rect& rect) const {
  // The bounds of a turned rectangle reach beyond it, so this may let through something that is
  // out of sight.
  const Rect shown = state_.transform.Bounds(rect).Intersection(state_.clip);
  // Written so that not-a-number shows nothing.
  return !rect.IsEmpty() && shown.min.x < shown.max.x && shown.min.y < shown.max.y;
}

// Interface at rest is moved onto whole window pixels, to be sharp. The field and whatever is scaled or turned is
// not, to move smoothly.
bool Painter::IsOnPixelGrid() const {
  constexpr float kTolerance = 1e-4f;
  const float scale = rasters_.Scale();
  return PixelsPerUnit() == 1 && std::abs(state_.transform.xAxis.x - scale) < kTolerance &&
         std::abs(state_.transform.yAxis.y - scale) < kTolerance && state_.transform.xAxis.y == 0;
}

Vec2 Painter::OnPixel(Vec2 point) const {
  const Vec2 inWindow = state_.transform.Point(point);
  // At a scale of 2 with no offset, 10.25 lies at 20.5 in the window, rounds to 21 and comes back
  // as 10.5. Dividing by the scale alone is right only under a plain canvas scale, so callers
  // check IsOnPixelGrid first.
  return point + (glm::floor(inWindow + 0.5f) - inWindow) / rasters_.Scale();
}

Rect Painter::OnPixels(const Rect& rect) const {
  if (!IsOnPixelGrid()) return rect;
  const Vec2 corner = OnPixel(rect.min);
  // Keeps at least one window pixel each way, or a thin line could round to nothing.
  return {corner, glm::max(OnPixel(rect.max), corner + 1 / rasters_.Scale())};
}

Pixel Painter::Blended(Color color, bool additive) const {
  const float alpha = Clamp01(color.a * state_.opacity);
  const auto byte = [alpha](float channel) {
    const float level = Clamp01(channel) * alpha * 255;
    // The comparison also turns not-a-number into 0, which could not be converted to a byte.
    return static_cast<std::uint8_t>(level > 0 ? level + 0.5f : 0);
  };
  // White at half opacity becomes 128 in all four channels. Additive keeps the three colours and
  // sets only alpha to 0, so what lies beneath is not dimmed.
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

void Painter::AddPicture(Picture picture, float width, const Rect& uv, const Brush& brush) {
  const Rect& rect = brush.whole;
  const float slice = picture.Slice();
  if (slice <= 0) return AddPiece(rect, uv, brush);

  const Vec2 natural = picture.Size();
  // A slice of 12 in a picture 48 wide, rasterised at 96, gives corners of 24 canvas pixels. In a
  // rectangle 40 wide they shrink to 20 and the middle column is empty, which the loop skips.
  const Vec2 corner = glm::min(Vec2(slice * width / natural.x / PixelsPerUnit()), rect.Size() / 2.0f);
  const Vec2 uvCorner = uv.Size() * slice / natural;
  const std::array at{rect.min, rect.min + corner, rect.max - corner, rect.max};
  const std::array uvAt{uv.min, uv.min + uvCorner, uv.max - uvCorner, uv.max};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      if (!cell(at).IsEmpty()) AddPiece(cell(at), cell(uvAt), brush);
    }
  }
}

void Painter::AddPiece(const Rect& rect, const Rect& uv, const Brush& brush) {
  const float amount = brush.fill.amount;
  if (amount >= 1) return AddQuad(QuadOf(rect, uv), brush.texture, brush.color);

  TexturedPolygon piece(QuadOf(rect, uv));
  switch (brush.fill.shape) {
    // Cuts go by the whole picture rather than this piece, so that a fill runs evenly across all
    // nine cells of a slice.
    case Fill::Shape::FromLeft: piece.Cut(Within(brush.whole, {amount, 0}), {-1, 0}); break;
    case Fill::Shape::FromBottom: piece.Cut(Within(brush.whole, {0, 1 - amount}), {0, 1}); break;
    case Fill::Shape::Clockwise: {
      // More than half a dial is not convex, so its right half goes by itself.
      const Vec2 center = brush.whole.Center();
      const bool isPastHalf = amount > 0.5f;
      if (isPastHalf) {
        TexturedPolygon rightHalf = piece;
        rightHalf.Cut(center, {1, 0});
        AddCutPiece(rightHalf, brush);
      }
      piece.Cut(center, {isPastHalf ? -1 : 1, 0});
      // At 0.25 the right half is cut at 90 degrees. At 0.75 the right half has gone in whole, and
      // the left half is cut at 270.
      piece.Cut(center, -DirectionOf(360 * amount));
      break;
    }
  }
  AddCutPiece(piece, brush);
}

void Painter::AddCutPiece(TexturedPolygon piece, const Brush& brush) {
  for (auto& corner : piece.Corners()) corner.position = state_.transform.Point(corner.position);
  mesh_.Add(piece, brush.texture, brush.color, state_.clip);
}

void Painter::AddQuad(Quad quad, int texture, Pixel color) {
  for (auto& corner : quad) corner.position = state_.transform.Point(corner.position);
  mesh_.Add(quad, texture, color, state_.clip);
}

void Painter::AddGlyphs(const TextLayout& text, Vec2 topLeft, Color tint, GlyphLayer layer) {
  const float unitsPerPixel = 1 / PixelsPerUnit();
  const bool isOnPixelGrid = IsOnPixelGrid();
  const bool isFill = layer == GlyphLayer::Fill;
  // Outlines and characters with a colour of their own take only the alpha of the tint, so they
  // fade with the text but keep their hue.
  const Color fading = Color::White().WithAlpha(tint.a);
  const Pixel plainColor = Blended(isFill ? tint : text.Outline() * fading);
  for (const TextLayout::Character& character : text.Characters()) {
    Vec2 pen = topLeft + character.pen * unitsPerPixel;
    // The glyph's real rectangle is known only after GlyphAt, so a generous box around the pen
    // decides, and text out of view requests no glyphs.
    if (character.IsBlank() || !Shows(Rect::Around(pen, Vec2(3 * character.size * unitsPerPixel)))) continue;
    // Only the height is snapped: rounding x as well would make the gaps between characters
    // uneven.
    if (isOnPixelGrid) pen.y = OnPixel(pen).y;
    const auto& [region, rect] = rasters_.GlyphAt(character.glyph, character.size, layer);
    AddQuad(QuadOf({pen + rect.min * unitsPerPixel, pen + rect.max * unitsPerPixel}, region.uv), region.texture,
            isFill && character.color ? Blended(*character.color * fading) : plainColor);
  }
}
