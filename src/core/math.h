#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Everywhere in the game x grows to the right and y downwards, and angles are degrees, clockwise.
using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

// A sum or product made in 64 bits, brought back into 32.
inline int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Cuts toward zero. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
inline int Truncate(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The zero vector stays zero.
inline Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec2();
}

// Never overshoots: within `step` of the target, the result is exactly the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
  const float distance = glm::distance(from, target);
  return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

// 0 points to the right, 90 down.
inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

inline Vec2 Rotated(Vec2 vector, float degrees) {
  const Vec2 turn = DirectionOf(degrees);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

// The cell that `at` falls in along one side of a grid of `count` cells, `perUnit` of them to a unit, from `origin`.
// Clamping keeps the order of places, so that two spans that touch still share a cell: what lies beyond the grid falls
// into its edge cells, and not-a-number into the first.
inline int GridCell(float at, float origin, float perUnit, int count) {
  const float cell = (at - origin) * perUnit;
  if (!(cell >= 0)) return 0;
  return cell < static_cast<float>(count - 1) ? static_cast<int>(cell) : count - 1;
}

// A rectangle along the axes.
struct Rect {
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;

  Vec2 min;
  Vec2 max;
};

// Maps points from one space into another: scale and rotation, then a move.
struct Affine {
  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y);
  }

  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  // A mapping that flattens the plane has no inverse; its stand-in maps everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;
};
