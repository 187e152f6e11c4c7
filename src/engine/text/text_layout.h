#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

// A UTF-8 text broken into lines and placed glyph by glyph in a box. It needs the fonts but no renderer, and laying
// out again reuses its memory.
class TextLayout {
 public:
  struct Character : StyledCharacter {
    // The pen on the baseline, from the box's top left corner.
    Vec2 pen;
    // To the next character's pen, as a share of the size.
    float advance = 0;
    bool mayEndLine = false;
  };

  // A side of the box may be infinite, which leaves the text free in that direction.
  void Set(std::string_view text, const TextStyle& style, Vec2 box);

  // What the lines take up, after any shrinking.
  Vec2 Size() const { return size_; }
  // False when the text overflows its box even at its smallest.
  bool Fits() const { return fits_; }
  // How far the text shrank to fit, as a share of its size: 1 when it did not.
  float Share() const { return share_; }
  // For a caret on a single line: the x in the box before the character at that byte, and the reverse.
  float XOfByte(std::size_t byte) const;
  std::size_t ByteAtX(float x) const;

  std::span<const Character> Characters() const { return characters_; }
  Color Outline() const { return outline_; }

 private:
  struct Row {
    std::size_t begin;
    std::size_t end;
    float width;
    float baseline;
  };

  void Measure(std::string_view text, const TextStyle& style);
  void FindLineEnds();
  void BreakIntoRows(float width, float textSize, bool mayBreakWords);
  std::size_t EndOfRow(std::size_t begin, float width, bool mayBreakWords) const;
  void KeepCompanyForLoneLastCharacter(std::vector<std::size_t>& ends, float width) const;
  void Place(const TextStyle& style, Vec2 box, float share);

  std::vector<Character> characters_;
  std::vector<Row> rows_;
  std::size_t byteCount_ = 0;
  float endX_ = 0;
  Color outline_;
  Vec2 size_;
  bool fits_ = true;
  float share_ = 1;
};
