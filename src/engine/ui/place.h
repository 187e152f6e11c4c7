#pragma once

#include <string>

#include "core/math.h"

// Sizes with a meaning: as large as the content needs, and all the room that the parent has to give.
inline constexpr float kAuto = -1;
inline constexpr float kFill = -2;
// As an available width or height: no limit.
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
  constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  Vec2 Sum() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const {
    const Vec2 min = rect.min + Vec2(left, top);
    return {min, glm::max(min, rect.max - Vec2(right, bottom))};
  }
  bool operator==(const Insets&) const = default;

  float left, top, right, bottom;
};

// Where a widget goes in its parent, in canvas pixels. It is written with `At`:
//
//   At::Bottom(300, 96).Offset(0, -32).Named("ok")     At::Fill(16)     At::Size(kFill, 64)
//
// The widget's anchor point is laid on the same point of its parent, less padding and margin. In a row or a column
// the anchor only aligns it across, and the children that fill along it share what the others leave.
//
// An automatic width is never more than the parent has; an automatic height may be. A child that fills an automatic
// parent still asks for what its content needs, except that a picture alone asks for nothing.
struct Place {
  Place Offset(float x, float y) &&;
  Place Margin(Insets around) &&;
  Place Named(std::string widgetName) &&;

  // From (0, 0) at the top left to (1, 1).
  Vec2 anchor{0.5f, 0.5f};
  Vec2 size{kAuto, kAuto};
  Vec2 offset;
  Insets margin;
  std::string name;
};

namespace At {

inline Place TopLeft(float width = kAuto, float height = kAuto) { return {{0, 0}, {width, height}}; }
inline Place Top(float width = kAuto, float height = kAuto) { return {{0.5f, 0}, {width, height}}; }
inline Place TopRight(float width = kAuto, float height = kAuto) { return {{1, 0}, {width, height}}; }
inline Place Left(float width = kAuto, float height = kAuto) { return {{0, 0.5f}, {width, height}}; }
inline Place Center(float width = kAuto, float height = kAuto) { return {{0.5f, 0.5f}, {width, height}}; }
inline Place Right(float width = kAuto, float height = kAuto) { return {{1, 0.5f}, {width, height}}; }
inline Place BottomLeft(float width = kAuto, float height = kAuto) { return {{0, 1}, {width, height}}; }
inline Place Bottom(float width = kAuto, float height = kAuto) { return {{0.5f, 1}, {width, height}}; }
inline Place BottomRight(float width = kAuto, float height = kAuto) { return {{1, 1}, {width, height}}; }

// For a child of a row, a column or a grid.
inline Place Size(float width = kAuto, float height = kAuto) { return Center(width, height); }
inline Place Fill(Insets margin = {}) { return {.size = {kFill, kFill}, .margin = margin}; }
// From the parent's top left corner.
inline Place Box(float x, float y, float width, float height) { return {{0, 0}, {width, height}, {x, y}}; }

}  // namespace At

inline Place Place::Offset(float x, float y) && {
  offset = {x, y};
  return std::move(*this);
}

inline Place Place::Margin(Insets around) && {
  margin = around;
  return std::move(*this);
}

inline Place Place::Named(std::string widgetName) && {
  name = std::move(widgetName);
  return std::move(*this);
}
