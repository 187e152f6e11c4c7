/*
 * Finds, measures and rasterises glyphs with SDL_ttf. Find picks the face for a character, Advance
 * and Kerning return cached measures from that face, and Rasterise stamps the glyph into a
 * Coverage that is averaged down to a bitmap. FaceOf opens a face on first use and keeps it.
 * Measuring and drawing share one TTF_Font per face, so the size and outline set by the last call
 * to At hold for whoever uses the pointer next.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/reset_each_run.h"
#include "engine/render/sdl_pointer.h"
#include "engine/text/utf8.h"

namespace {

struct FontFile {
  const char* path;
  // Selects one face of a collection file: the three CJK entries share a path and differ only
  // here.
  int index;
  const char* package;
};

constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// In the order of `FontFace`.
constexpr std::array<FontFile, 5> kFiles{{
    {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf", 0, "fonts-roboto-unhinted"},
    {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf", 0, "fonts-roboto-unhinted"},
    {kCjkPath, 0, "fonts-noto-cjk"},
    {kCjkPath, 1, "fonts-noto-cjk"},
    {kCjkPath, 2, "fonts-noto-cjk"},
}};

// The library measures in whole pixels, so measures are taken at a size where those are fine enough for any other.
constexpr int kMeasuringSize = 1000;
// Glyphs are drawn at twice their size and averaged. Small ones keep the double width, which lets them stand between
// two window pixels without blurring.
constexpr int kOversampling = 2;
constexpr float kLargestDoubleWidthSize = 56;
// In window pixels. At size 400 and scale 2, density is limited to 500 / 400 * 2 = 2.5, so the
// font is set to 1000 pixels, not 1600.
constexpr float kLargestRasterSize = 500;

// In canvas pixels.
float OutlineWidth(float size) { return std::max(2.0f, size / 10); }
float OutlineDrop(float size) { return std::clamp(size / 14, 1.5f, 4.0f); }

// One open font, which is resized for each use: every further one would cost megabytes.
class Face {
 public:
  explicit Face(const FontFile& file) {
    Fonts::CheckInstalled();
    if (!TTF_WasInit()) TTF_Init();
    font_.reset(TTF_OpenFontIndex(file.path, size_, file.index));
    if (!font_) ThrowSdlError(fmt::format("cannot read the font {}", file.path));
    // Advances taken at one size are scaled to all others, which hinting to the pixel grid would
    // falsify.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  TTF_Font* At(int size, int outline = 0) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
    if (TTF_GetFontOutline(font_.get()) != outline) TTF_SetFontOutline(font_.get(), outline);
    return font_.get();
  }

  bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font_.get(), code); }

  float Advance(char32_t code) { return static_cast<float>(MetricsOf(code).advance) / kMeasuringSize; }

  // Roboto kerns only in runs, so the pair is measured as a run. Its width includes what overhangs at either end.
  float Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA have separate entries.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
      const Metrics first = MetricsOf(left);
      const Metrics second = MetricsOf(right);
      // The run's width if nothing were kerned. With advances 600 and 500, a first left of -10 and
      // a second right of 510, it is 600 + 10 + 510 = 1120; a measured 1090 then gives -30, or
      // -0.03 of the size.
      const int unkerned = first.advance - std::min(first.left, 0) + std::max(second.advance, second.right);
      int kerned = unkerned;
      TTF_SizeUTF8(At(kMeasuringSize), (EncodeUtf8(left) + EncodeUtf8(right)).c_str(), &kerned, nullptr);
      entry->second = kerned - unkerned;
    }
    return static_cast<float>(entry->second) / kMeasuringSize;
  }

 private:
  // Ink edges counted from the pen; left is negative where the glyph overhangs it.
  struct Metrics {
    int left = 0, right = 0, advance = 0;
  };

  Metrics MetricsOf(char32_t code) {
    const auto [entry, isNew] = metrics_.try_emplace(code);
    auto& [left, right, advance] = entry->second;
    if (isNew) TTF_GlyphMetrics32(At(kMeasuringSize), code, &left, &right, nullptr, nullptr, &advance);
    return entry->second;
  }

  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
  int size_ = kMeasuringSize;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::unordered_map<std::uint64_t, int> kernings_;
};

Face& FaceOf(FontFace face) {
  static std::array<std::optional<Face>, kFiles.size()> faces;
  const auto index = static_cast<std::size_t>(face);
  std::optional<Face>& slot = faces[index];
  // If opening throws, the slot stays empty and the next call tries again.
  return slot ? *slot : slot.emplace(kFiles[index]);
}

FontFace fallbackFace = FontFace::Japanese;
const ResetEachRun reset(fallbackFace);

// How much of each oversampled pixel a glyph covers. Coordinates count from the pen on the baseline.
class Coverage {
 public:
  Coverage(glm::ivec2 min, glm::ivec2 max)
      : min_(min), size_(max - min), levels_(static_cast<std::size_t>(size_.x) * size_.y) {}

  // Adds what the font draws, with the surface's top left corner at `corner`.
  void Stamp(TTF_Font* font, char32_t code, glm::ivec2 corner, int drop) {
    // White on black gives one byte per pixel, from 0 for background to 255 for full ink, which is
    // read below as coverage.
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return;
    const glm::ivec2 offset = corner - min_;
    const glm::ivec2 from = glm::max(-offset, 0);
    // Rows stop short by the drop, so that the lowered copy also stays inside levels_.
    const glm::ivec2 to = glm::min(glm::ivec2(surface->w, surface->h), size_ - offset - glm::ivec2(0, drop));
    for (int y = from.y; y < to.y; ++y) {
      const std::uint8_t* const source =
          static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
      for (int x = from.x; x < to.x; ++x) {
        std::uint8_t* const level = &levels_[static_cast<std::size_t>(y + offset.y) * size_.x + x + offset.x];
        const std::ptrdiff_t below = static_cast<std::ptrdiff_t>(drop) * size_.x;
        // Taking the larger level lets stamps overlap without overflowing a byte or erasing
        // earlier ink.
        level[0] = std::max(level[0], source[x]);
        level[below] = std::max(level[below], source[x]);
      }
    }
  }

  // Each block of columns by rows becomes one pixel, so both must divide the size; Rasterise sees
  // to that by snapping its bounds. Blocks of 1 by 2 halve only the height.
  Bitmap Averaged(int columns, int rows) const {
    Bitmap bitmap(size_.x / columns, size_.y / rows);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        int sum = 0;
        for (int i = 0; i < columns * rows; ++i) {
          sum += levels_[(y * rows + i / columns) * size_.x + x * columns + i % columns];
        }
        const auto level = static_cast<std::uint8_t>(sum / (columns * rows));
        bitmap.At(x, y) = {level, level, level, level};
      }
    }
    return bitmap;
  }

 private:
  glm::ivec2 min_;
  glm::ivec2 size_;
  std::vector<std::uint8_t> levels_;
};

}  // namespace

void Fonts::CheckInstalled() {
  for (const FontFile& file : kFiles) {
    if (!std::filesystem::exists(file.path)) {
      throw std::runtime_error(fmt::format("the font {} is missing; install the package {}", file.path, file.package));
    }
  }
}

void Fonts::SetPreferredScript(Script script) {
  constexpr std::array kFaces{FontFace::Japanese, FontFace::Korean, FontFace::Chinese};
  fallbackFace = kFaces[static_cast<std::size_t>(script)];
}

bool Fonts::HasGlyph(char32_t code) { return Find(code, TextStyle::Weight::Black).code == code; }

Glyph Fonts::Find(char32_t code, TextStyle::Weight weight) {
  const FontFace roboto = weight == TextStyle::Weight::Black ? FontFace::Black : FontFace::Bold;
  // Codes up to '~' include control characters; these keep their code, so the layout can still
  // recognise a newline.
  if (code <= '~' || FaceOf(roboto).Has(code)) return {code, roboto};
  if (FaceOf(fallbackFace).Has(code)) return {code, fallbackFace};
  return {kReplacementCharacter, roboto};
}

float Fonts::Advance(Glyph glyph) { return FaceOf(glyph.face).Advance(glyph.code); }

float Fonts::Kerning(Glyph left, Glyph right) {
  // Relies on Bold and Black standing first in FontFace.
  const bool areRoboto = left.face == right.face && left.face <= FontFace::Black;
  return areRoboto ? FaceOf(left.face).Kerning(left.code, right.code) : 0;
}

GlyphBitmap Fonts::Rasterise(Glyph glyph, float size, float scale, GlyphLayer layer) {
  if (size <= 0) return {};
  Face& face = FaceOf(glyph.face);
  // Raster pixels per canvas pixel. Size 28 at scale 1.5 gives 3, hence a font of 84 pixels, an
  // outline of 8 and a drop of 6.
  const float density = std::min(scale, kLargestRasterSize / size) * kOversampling;
  const auto fine = [density](float canvasPixels) { return std::max(1, Truncate(canvasPixels * density + 0.5f)); };
  const int outline = layer == GlyphLayer::Outline ? fine(OutlineWidth(size)) : 0;
  const int drop = layer == GlyphLayer::Outline ? fine(OutlineDrop(size)) : 0;

  TTF_Font* const font = face.At(fine(size));
  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(font, glyph.code, &left, &right, &bottom, &top, nullptr);
  if (right <= left || top <= bottom) return {};
  // The library's surface starts at the pen, or further left for an overhang, and at the ascent,
  // or higher for a taller glyph. Y counts downwards here, hence the minus.
  const glm::ivec2 surfaceCorner(std::min(left, 0), -std::max(top, TTF_FontAscent(font)));

  // Whole window pixels, with an empty one all round.
  const Rect ink = Rect{Vec2(left, -top), Vec2(right, drop - bottom)}.Expanded(Vec2(outline + kOversampling));
  const float step = kOversampling;
  const Rect bounds{glm::floor(ink.min / step) * step, glm::ceil(ink.max / step) * step};
  Coverage coverage(bounds.min, bounds.max);
  coverage.Stamp(font, glyph.code, surfaceCorner, drop);
  // Must come after the metrics and the plain stamp, because At changes the font they use. The
  // outlined surface is larger by the outline on each side, so its corner moves out by as much.
  if (outline > 0) coverage.Stamp(face.At(fine(size), outline), glyph.code, surfaceCorner - outline, drop);

  const int columns = size * scale > kLargestDoubleWidthSize ? kOversampling : 1;
  return {coverage.Averaged(columns, kOversampling), {bounds.min / density, bounds.max / density}};
}
