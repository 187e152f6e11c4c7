/*
 * Clips textured quads to a rectangle and appends them to one list of vertices, where consecutive
 * quads of one texture share a batch. A quad outside the clip is dropped and one inside goes in
 * unchanged; the rest are cut edge by edge and split into quads again.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

TexturedPolygon::TexturedPolygon(const Quad& quad) : count_(quad.size()) { std::ranges::copy(quad, corners_.begin()); }

void TexturedPolygon::Cut(Vec2 point, Vec2 normal) {
  // The cut writes into the array it walks, so it has to read from a copy.
  const std::array<Corner, kMostCorners> before = corners_;
  const std::size_t countBefore = std::exchange(count_, 0);
  for (std::size_t i = 0; i < countBefore && count_ + 2 <= kMostCorners; ++i) {
    const Corner& from = before[i];
    const Corner& to = before[(i + 1) % countBefore];
    const float fromDepth = glm::dot(from.position - point, normal);
    const float toDepth = glm::dot(to.position - point, normal);
    if (fromDepth >= 0) corners_[count_++] = from;
    // Strictly below 0: a corner right on the line has a depth of 0 and was kept above, so it must
    // not be added again as a crossing.
    if (fromDepth * toDepth < 0) {
      // Depths of 3 and -1 give 0.75, so the new corner lies three quarters of the way along.
      const float share = fromDepth / (fromDepth - toDepth);
      corners_[count_++] = {Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)};
    }
  }
}

void TexturedPolygon::CutTo(const Rect& rect) {
  Cut(rect.min, {1, 0});
  Cut(rect.min, {0, 1});
  Cut(rect.max, {-1, 0});
  Cut(rect.max, {0, -1});
}

void Mesh::Clear() {
  vertices_.clear();
  batches_.clear();
}

void Mesh::Add(const TexturedPolygon::Quad& quad, int texture, Pixel color, const Rect& clip) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const auto& corner : quad)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  const Rect shown = bounds.Intersection(clip);
  if (shown.IsEmpty()) return;
  if (shown == bounds) {
    Append(quad, texture, color);
  } else {
    Add(TexturedPolygon(quad), texture, color, clip);
  }
}

void Mesh::Add(TexturedPolygon polygon, int texture, Pixel color, const Rect& clip) {
  polygon.CutTo(clip);
  const auto corners = polygon.Corners();
  // A fan of quads; the last may repeat a corner to be a triangle.
  for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
    // Five corners give 0, 1, 2, 3 and 0, 3, 4, 4. Fewer than three give nothing.
    Append({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]}, texture, color);
  }
}

void Mesh::Append(const TexturedPolygon::Quad& quad, int texture, Pixel color) {
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  }
  batches_.back().vertexCount += static_cast<int>(quad.size());
  for (const auto& corner : quad) vertices_.push_back({corner.position, color, corner.uv});
}
