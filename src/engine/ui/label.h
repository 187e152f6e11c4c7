#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

// A text in a rectangle. The node's `color` is the text's colour: it starts as the style's and may be tweened.
// The text is laid out only when it is measured or drawn.
class Label : public Widget {
 public:
  Label(std::string_view text, const TextStyle& style);

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(long long number);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // False when the text overflows its rectangle even at its smallest.
  bool Fits() const;
  // For a caret on a single line: the local x before the character at that byte, and the reverse.
  float XOfByte(std::size_t byte) const;
  std::size_t ByteAtX(float x) const;

  Vec2 PreferredSize(float availableWidth) const override;
  // A text that overflows its rectangle even at its smallest is cut there, rather than drawn over its neighbours.
  std::optional<Rect> Clip() const override;
  void Draw(Painter& painter) const override;

 private:
  const TextLayout& LaidOutIn(Vec2 box) const;
  void ForgetLayout();

  std::string text_;
  TextStyle style_;
  mutable TextLayout layout_;
  mutable std::optional<Vec2> layoutBox_;
  // Without wrapping or shrinking.
  mutable std::optional<Vec2> naturalSize_;
};
