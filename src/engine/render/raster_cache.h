#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "core/single.h"
#include "engine/render/atlas.h"
#include "engine/render/paint.h"
#include "engine/render/picture_bitmap.h"
#include "engine/text/fonts.h"

// Pictures and glyphs, rasterised for the window's scale when they are first shown and kept in the atlas.
//
// Rasterising takes milliseconds, so a match asks for what it will show beforehand: `MakeRoom`, then `Preload`. These
// do nothing in a run that draws nothing.
class RasterCache : public Single<RasterCache> {
 public:
  struct GlyphRaster {
    TextureRegion region;
    // In canvas pixels from the pen on the baseline. Empty for a blank.
    Rect rect;
  };

  // Drops everything if little room is left, so that what is preloaded next will stay.
  static void MakeRoom();
  // For any size up to that many canvas pixels. A paint that is grey or flashes prepares that look as well.
  static void Preload(Picture picture, Vec2 size, const Paint& paint = {});
  static void Preload(std::string_view characters, const TextStyle& style);

  explicit RasterCache(TextureStore* store);

  // `scale` is window pixels to one canvas pixel. Regions handed out before may be void afterwards.
  void BeginFrame(float scale);
  float Scale() const { return scale_; }

  // The picture for showing it that many canvas pixels wide.
  TextureRegion PictureAt(Picture picture, float width, PictureTone tone);
  const GlyphRaster& GlyphAt(Glyph glyph, float size, GlyphLayer layer);
  // There is one texture for video, so one video can be shown at a time.
  const TextureRegion& VideoFrame(const Bitmap& frame);
  // Opaque white along the middle of its height, fading to nothing at its top and bottom.
  const TextureRegion& WhiteBand() const { return whiteBand_; }

  // Since this cache was created.
  int PicturesRasterised() const { return picturesRasterised_; }

  // The width at which a picture must be rasterised to be drawn at `size`.
  static float WidthFor(Picture picture, Vec2 size, float cornerScale);

 private:
  // It serves the widths from `leastWidth` to `width`, in window pixels.
  struct PictureRaster {
    int width;
    int leastWidth;
    TextureRegion region;
  };
  using Rasters = std::vector<PictureRaster>;

  void Clear();
  int WindowWidth(Picture picture, float canvasWidth) const;
  Rasters& RastersOf(Picture picture, PictureTone tone);
  void PreloadDownFrom(Picture picture, int width, PictureTone tone);
  TextureRegion Rasterise(Picture picture, PictureTone tone, int width, int leastWidth);

  Atlas atlas_;
  float scale_ = 1;
  int framesUntilClearing_ = 0;
  bool holdsPreloads_ = false;
  std::vector<std::array<Rasters, 3>> pictures_;  // By picture and tone.
  std::unordered_map<std::uint64_t, GlyphRaster> glyphs_;
  TextureRegion whiteBand_;
  TextureRegion video_;
  Vec2 videoSize_;
  int picturesRasterised_ = 0;
};
