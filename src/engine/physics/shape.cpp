#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

namespace {

static_assert(Shape::kMostCorners <= b2_maxPolygonVertices);

// Shapes this near touch. It is wider than the rounding of the distance between two that overlap.
constexpr float kTouchingDistance = 1e-4f;
constexpr float kSmallestArea = 1e-8f;
// The grid and Box2D's distances multiply coordinates, which must not overflow.
constexpr float kWorldReach = 1e9f;

const b2Transform kInPlace(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }

bool IsInWorld(Vec2 point) { return std::abs(point.x) < kWorldReach && std::abs(point.y) < kWorldReach; }

float SignedArea(std::span<const Vec2> corners) {
  float doubled = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    doubled += b2Cross(ToBox2d(corners[i - 1] - corners[0]), ToBox2d(corners[i] - corners[0]));
  }
  return doubled / 2;
}

// Filled by hand, because `b2PolygonShape::Set` aborts on a small or thin polygon.
b2PolygonShape PolygonOf(std::span<const Vec2> corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2d(corners[i]);
    polygon.m_normals[i] = {edge.y, -edge.x};
  }
  return polygon;
}

float DistanceBetweenHulls(std::span<const Vec2> first, std::span<const Vec2> second) {
  std::array<b2Vec2, Shape::kMostCorners> a, b;
  std::ranges::transform(first, a.begin(), ToBox2d);
  std::ranges::transform(second, b.begin(), ToBox2d);
  b2DistanceInput input{.transformA = kInPlace, .transformB = kInPlace, .useRadii = false};
  input.proxyA.Set(a.data(), static_cast<int>(first.size()), 0);
  input.proxyB.Set(b.data(), static_cast<int>(second.size()), 0);
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

std::optional<float> Cast(const b2Shape& shape, Vec2 from, Vec2 to) {
  // Box2D's rays miss a shape that they start inside.
  if (shape.TestPoint(kInPlace, ToBox2d(from))) return 0;
  b2RayCastOutput output;
  if (from == to || !shape.RayCast(&output, {ToBox2d(from), ToBox2d(to), 1}, kInPlace, 0)) return std::nullopt;
  return output.fraction;
}

// Whether a point lies strictly inside a convex polygon whose corners go round it counterclockwise.
bool IsStrictlyInside(Vec2 point, std::span<const Vec2> corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const Vec2 toPoint = point - corners[i];
    if (edge.x * toPoint.y - edge.y * toPoint.x <= 0) return false;
  }
  return true;
}

// From a point outside a convex polygon, or on its edge, to the nearest point of the polygon.
float DistanceToOutline(Vec2 point, std::span<const Vec2> corners) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 start = corners[i];
    const Vec2 edge = corners[(i + 1) % corners.size()] - start;
    const float along = glm::dot(point - start, edge);
    const float share = along <= 0 ? 0 : std::min(along / glm::dot(edge, edge), 1.0f);
    nearest = std::min(nearest, glm::distance(point, start + edge * share));
  }
  return nearest;
}

}  // namespace

Shape Shape::Circle(float radius, Vec2 center) { return {radius, center}; }

Shape Shape::Box(Vec2 size, Vec2 center) {
  const Rect box = Rect::Around(center, size);
  return {.center = center, .corners = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  if (std::ssize(corners) > kMostCorners) throw std::invalid_argument("A polygon has too many corners");
  return {.corners = std::move(corners)};
}

PlacedShape::PlacedShape(Vec2 center, float radius)
    : points_{center},
      radius_(radius),
      bounds_{center - radius, center + radius},
      isSolid_(radius > 0 && IsInWorld(bounds_.min) && IsInWorld(bounds_.max)) {}

PlacedShape::PlacedShape(const Shape& shape, const Affine& transform) {
  if (shape.corners.empty()) {
    const float scale = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
    *this = PlacedShape(transform.Point(shape.center), shape.radius * scale);
    return;
  }
  count_ = static_cast<int>(shape.corners.size());
  for (int i = 0; i < count_; ++i) points_[i] = transform.Point(shape.corners[i]);

  const std::span corners(points_.data(), count_);
  const float area = SignedArea(corners);
  if (area < 0) std::ranges::reverse(corners);
  bounds_ = {corners[0], corners[0]};
  for (const Vec2& corner : corners) bounds_ = {glm::min(bounds_.min, corner), glm::max(bounds_.max, corner)};
  isSolid_ = std::abs(area) > kSmallestArea && IsInWorld(bounds_.min) && IsInWorld(bounds_.max);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
  // Boxes further apart than touching hold shapes that are further apart too.
  const Vec2 gap = glm::max(other.bounds_.min - bounds_.max, bounds_.min - other.bounds_.max);
  if (gap.x > kTouchingDistance || gap.y > kTouchingDistance) return false;
  // An area in a battle mostly holds the units that it senses: a unit's centre inside needs no measured distance.
  if (count_ == 1 && other.count_ > 2 && IsStrictlyInside(points_[0], std::span(other.points_.data(), other.count_))) {
    return true;
  }
  if (other.count_ == 1 && count_ > 2 && IsStrictlyInside(other.points_[0], std::span(points_.data(), count_))) {
    return true;
  }
  // Past the tests above a circle's centre lies outside a polygon, and its nearest edge is the way to it.
  const std::span corners(points_.data(), count_);
  const std::span otherCorners(other.points_.data(), other.count_);
  float distance = 0;
  if (count_ == 1 && other.count_ == 1) {
    distance = glm::distance(points_[0], other.points_[0]);
  } else if (count_ == 1 && other.count_ > 2) {
    distance = DistanceToOutline(points_[0], otherCorners);
  } else if (other.count_ == 1 && count_ > 2) {
    distance = DistanceToOutline(other.points_[0], corners);
  } else {
    distance = DistanceBetweenHulls(corners, otherCorners);
  }
  return distance <= radius_ + other.radius_ + kTouchingDistance;
}

std::optional<float> PlacedShape::Meet(Vec2 from, Vec2 to) const {
  if (count_ > 1) return Cast(PolygonOf(std::span(points_.data(), count_)), from, to);
  // A circle, worked out as Box2D's circle does, step for step, without building one for each ray.
  const Vec2 start = from - points_[0];
  const float beyond = glm::dot(start, start) - radius_ * radius_;
  if (beyond <= 0) return 0;
  const Vec2 way = to - from;
  const float along = glm::dot(start, way);
  const float squared = glm::dot(way, way);
  const float sigma = along * along - squared * beyond;
  if (from == to || sigma < 0 || squared < std::numeric_limits<float>::epsilon()) return std::nullopt;
  const float share = -(along + std::sqrt(sigma));
  if (share < 0 || share > squared) return std::nullopt;
  return share / squared;
}
