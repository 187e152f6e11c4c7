#pragma once

#include "core/color.h"

enum class Align { Start, Center, End };

// How a text is set. Sizes are canvas pixels.
struct TextStyle {
  enum class Weight { Bold, Black };

  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }

  constexpr TextStyle Sized(float pixels) const { return With(&TextStyle::size, pixels); }
  constexpr TextStyle Colored(Color fill) const { return With(&TextStyle::color, fill); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
  constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
  constexpr TextStyle WithoutOutline() const { return With(&TextStyle::outline, Color::Clear()); }
  // For text that a player typed.
  constexpr TextStyle WithoutMarkup() const { return With(&TextStyle::hasMarkup, false); }

  bool operator==(const TextStyle&) const = default;

  float size = 28;
  Weight weight = Weight::Black;
  Color color;
  // A tenth of the size wide and repeated a little lower, as a shadow. Clear draws none.
  Color outline = Color::Clear();
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool wraps = false;
  // A text that does not fit its box shrinks, down to this share of its size.
  float smallestShare = 0.45f;
  // Reads the tags <b>, <color=#rrggbb> and <size=24>.
  bool hasMarkup = true;
};
