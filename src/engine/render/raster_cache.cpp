#include "engine/render/raster_cache.h"

#include <bit>
#include <utility>

#include "core/failure.h"
#include "engine/text/text_layout.h"

namespace {

// Every graphics card takes textures of this size.
constexpr int kLongestTexture = 4096;
constexpr float kLongestPicture = kLongestTexture - 4;
// Up to this scale half the largest texture is enough for the atlas.
constexpr float kLargestScaleForHalfAtlas = 1.1f;
constexpr float kFullestBeforePreloading = 0.4f;
// What was preloaded before is still there then, and will be most of what is asked for.
constexpr float kFullestBeforePreloadingAgain = 0.8f;
// A scene that overflows the atlas all by itself must not be rasterised anew in every frame.
constexpr int kFramesBetweenClearings = 600;

// The first few sizes of a picture are rasterised exactly, and also serve sizes a little smaller. A picture with more
// is probably growing or shrinking, and gets powers of two: filtering looks well down to half a bitmap's size.
constexpr std::size_t kExactSizes = 5;
constexpr float kLeastShareOfExactSize = 0.9f;
constexpr int kLeastWidth = 8;
// A picture stretched further than this, such as a beam, has no detail along its length.
constexpr float kLongestSharpStretch = 3;

Bitmap WhiteBandBitmap() {
  Bitmap band(1, 4);
  band.At(0, 1) = band.At(0, 2) = {255, 255, 255, 255};
  return band;
}

}  // namespace

void RasterCache::MakeRoom() {
  if (!Instance) return;
  const float limit = Instance->holdsPreloads_ ? kFullestBeforePreloadingAgain : kFullestBeforePreloading;
  if (Instance->atlas_.Fullness() > limit) Instance->Clear();
  Instance->holdsPreloads_ = true;
}

void RasterCache::Preload(Picture picture, Vec2 size, const Paint& paint) {
  if (!Instance || !picture) return;
  const int width = Instance->WindowWidth(picture, WidthFor(picture, size, paint.cornerScale));
  Instance->PreloadDownFrom(picture, width, PictureTone::Natural);
  if (paint.grey) Instance->PreloadDownFrom(picture, width, PictureTone::Grey);
  if (paint.flash > 0) Instance->PreloadDownFrom(picture, width, PictureTone::White);
}

void RasterCache::Preload(std::string_view characters, const TextStyle& style) {
  if (!Instance) return;
  TextLayout layout;
  layout.Set(characters, style, Vec2(std::numeric_limits<float>::infinity()));
  for (const TextLayout::Character& character : layout.Characters()) {
    Instance->GlyphAt(character.glyph, character.size, GlyphLayer::Fill);
    if (style.outline.a > 0) Instance->GlyphAt(character.glyph, character.size, GlyphLayer::Outline);
  }
}

float RasterCache::WidthFor(Picture picture, Vec2 size, float cornerScale) {
  const Vec2 natural = picture.Size();
  if (const float slice = picture.Slice(); slice > 0) {
    return natural.x * std::min(cornerScale, std::min(size.x, size.y) / (2 * slice));
  }
  const Vec2 stretch = size / natural;
  return natural.x * std::min(std::max(stretch.x, stretch.y), kLongestSharpStretch * std::min(stretch.x, stretch.y));
}

RasterCache::RasterCache(TextureStore* store) : atlas_(store) { Clear(); }

void RasterCache::BeginFrame(float scale) {
  if (framesUntilClearing_ > 0) --framesUntilClearing_;
  if (scale != scale_) {
    scale_ = scale;
    Clear();
  } else if (atlas_.Fullness() >= 1 && framesUntilClearing_ == 0) {
    framesUntilClearing_ = kFramesBetweenClearings;
    Clear();
  }
}

TextureRegion RasterCache::PictureAt(Picture picture, float width, PictureTone tone) {
  const int wanted = WindowWidth(picture, width);
  const Rasters& rasters = RastersOf(picture, tone);
  const PictureRaster* best = nullptr;
  for (const PictureRaster& raster : rasters) {
    if (raster.leastWidth <= wanted && wanted <= raster.width && (!best || raster.width < best->width)) best = &raster;
  }
  if (best) return best->region;
  if (rasters.size() < kExactSizes) return Rasterise(picture, tone, wanted, Truncate(wanted * kLeastShareOfExactSize));
  const int rounded = static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
  return Rasterise(picture, tone, WindowWidth(picture, rounded / scale_), rounded / 2);
}

const RasterCache::GlyphRaster& RasterCache::GlyphAt(Glyph glyph, float size, GlyphLayer layer) {
  const auto halfPixels = static_cast<std::uint16_t>(Truncate(size * 2 + 0.5f));
  const std::uint64_t key = std::uint64_t{glyph.code} << 32 | std::uint64_t{halfPixels} << 16 |
                            static_cast<unsigned>(glyph.face) << 8 | static_cast<unsigned>(layer);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    const GlyphBitmap drawn = Fonts::Rasterise(glyph, halfPixels / 2.0f, scale_, layer);
    if (!drawn.rect.IsEmpty()) entry->second = {atlas_.Add(drawn.bitmap), drawn.rect};
  }
  return entry->second;
}

const TextureRegion& RasterCache::VideoFrame(const Bitmap& frame) {
  const Vec2 size(frame.width, frame.height);
  if (std::exchange(videoSize_, size) == size) {
    atlas_.Rewrite(video_, frame);
  } else {
    video_ = atlas_.AddChanging(frame);
  }
  return video_;
}

void RasterCache::Clear() {
  holdsPreloads_ = false;
  videoSize_ = {};
  pictures_.clear();
  glyphs_.clear();
  atlas_.Reset(kLongestTexture, scale_ > kLargestScaleForHalfAtlas ? kLongestTexture : kLongestTexture / 2);
  whiteBand_ = atlas_.Add(WhiteBandBitmap());
}

int RasterCache::WindowWidth(Picture picture, float canvasWidth) const {
  const Vec2 natural = picture.Size();
  const float widest = kLongestPicture * std::min(1.0f, natural.x / natural.y);
  return std::max(kLeastWidth, Truncate(std::min(canvasWidth * scale_ + 0.5f, widest)));
}

RasterCache::Rasters& RasterCache::RastersOf(Picture picture, PictureTone tone) {
  if (picture.Id() >= pictures_.size()) pictures_.resize(picture.Id() + 1);
  return pictures_[picture.Id()][static_cast<std::size_t>(tone)];
}

void RasterCache::PreloadDownFrom(Picture picture, int width, PictureTone tone) {
  Rasters& rasters = RastersOf(picture, tone);
  for (; width >= kLeastWidth; width /= 2) {
    // A glow is asked for in dozens of sizes, which must share their bitmaps or they would fill the atlas.
    const auto known = std::ranges::find_if(
        rasters, [width](const PictureRaster& raster) { return width <= raster.width && raster.width < 2 * width; });
    if (known == rasters.end()) {
      Rasterise(picture, tone, width, width / 2);
    } else {
      width = known->width;
      known->leastWidth = width / 2;
    }
  }
}

TextureRegion RasterCache::Rasterise(Picture picture, PictureTone tone, int width, int leastWidth) {
  ++picturesRasterised_;
  // A broken file is reported once and stays invisible, instead of being tried in every frame.
  Bitmap bitmap(1, 1);
  Failures::Contain([&] { bitmap = RasterisePicture(picture, width, tone); });
  TextureRegion region = atlas_.Add(bitmap);

  // The drawing ends inside the bitmap's last row or column. That one is only partly covered, and is left out so
  // that a drawing which fills its view box has no faint edge.
  constexpr float kRoundingError = 0.01f;
  const Vec2 covered = glm::floor(picture.Size() * (width / picture.Size().x) + kRoundingError);
  const Vec2 share = glm::min(glm::max(covered, Vec2(1)) / Vec2(bitmap.width, bitmap.height), Vec2(1));
  region.uv.max = region.uv.min + region.uv.Size() * share;

  RastersOf(picture, tone).push_back({width, leastWidth, region});
  return region;
}
