#pragma once

#include <cstdint>

#include "core/math.h"
#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

enum class FontFace : std::uint8_t { Bold, Black, Japanese, Korean, Chinese };

// A character in the face that draws it.
struct Glyph {
  char32_t code = 0;
  FontFace face = FontFace::Black;
};

// The outline covers the whole letter, and includes its drop.
enum class GlyphLayer { Fill, Outline };

struct GlyphBitmap {
  Bitmap bitmap;
  // Where it is drawn, in canvas pixels from the pen on the baseline. Empty for a blank.
  Rect rect;
};

// The game's type: Roboto, and Noto Sans CJK for what Roboto lacks. A face is opened when it is first needed and stays
// open for as long as the program runs. For the main thread only.
class Fonts {
 public:
  // Japanese, Korean and Chinese share characters, but draw many of them differently.
  enum class Script { Japanese, Korean, Chinese };

  // Throws an error that names the first missing font and its package.
  static void CheckInstalled();
  // For the texts that are laid out from now on.
  static void SetPreferredScript(Script script);
  // Whether any of the fonts has that character.
  static bool HasGlyph(char32_t code);

  // A character that no font has gives the replacement character.
  static Glyph Find(char32_t code, TextStyle::Weight weight);
  // Both as shares of the size.
  static float Advance(Glyph glyph);
  static float Kerning(Glyph left, Glyph right);

  // In white, for a text of `size` canvas pixels in a window with `scale` pixels to each of those.
  static GlyphBitmap Rasterise(Glyph glyph, float size, float scale, GlyphLayer layer);
};
