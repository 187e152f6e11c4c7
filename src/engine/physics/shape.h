#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/math.h"

// A convex shape in a node's local space.
struct Shape {
  static constexpr int kMostCorners = 8;

  static Shape Circle(float radius, Vec2 center = {});
  static Shape Box(Vec2 size, Vec2 center = {});
  // The corners go round it, either way. More than `kMostCorners` throw.
  static Shape Polygon(std::vector<Vec2> corners);

  float radius = 0;
  Vec2 center;
  // None for a circle.
  std::vector<Vec2> corners;
};

// A shape where it lies in the world. A circle stays round: it takes the larger of its two scales.
class PlacedShape {
 public:
  PlacedShape() = default;
  // A circle, or with no radius a point.
  PlacedShape(Vec2 center, float radius);
  PlacedShape(const Shape& shape, const Affine& transform);

  // False for one without area or without a place, such as under a scale of 0 or at not-a-number.
  bool IsSolid() const { return isSolid_; }
  const Rect& Bounds() const { return bounds_; }

  // Touching counts.
  bool Overlaps(const PlacedShape& other) const;
  // The share of the way at which a ray meets it: 0 when it starts inside.
  std::optional<float> Meet(Vec2 from, Vec2 to) const;

 private:
  // A circle is one point with a radius; a polygon is its corners, wound as Box2D expects, with none.
  std::array<Vec2, Shape::kMostCorners> points_;
  int count_ = 1;
  float radius_ = 0;
  Rect bounds_;
  bool isSolid_ = false;
};
