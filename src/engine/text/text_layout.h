#pragma once

#include <string_view>

#include "core/math.h"
#include "engine/text/text_style.h"

// A UTF-8 text broken into lines and placed glyph by glyph in a box. It needs the fonts but no renderer, and laying
// out again reuses its memory.
class TextLayout {
 public:
  // A side of the box may be infinite, which leaves the text free in that direction.
  void Set(std::string_view text, const TextStyle& style, Vec2 box);

  // What the lines take up, after any shrinking.
  Vec2 Size() const;
  // False when the text overflows its box even at its smallest.
  bool Fits() const;
  // For a caret on a single line: the x in the box before the character at that byte, and the reverse.
  float XOfByte(std::size_t byte) const;
  std::size_t ByteAtX(float x) const;
};
