#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/math.h"
#include "engine/render/bitmap.h"

// A small convex shape with texture coordinates: a quad, or what cuts have left of one.
class TexturedPolygon {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };
  using Quad = std::array<Corner, 4>;

  explicit TexturedPolygon(const Quad& quad);

  // Keeps the side of the line through `point` to which `normal` points.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(const Rect& rect);
  std::span<Corner> Corners() { return {corners_.data(), count_}; }

 private:
  // Each cut adds at most one corner: two of a dial, and four of a clip.
  static constexpr std::size_t kMostCorners = 12;

  std::array<Corner, kMostCorners> corners_;
  std::size_t count_;
};

// The quads of one frame, back to front, in window pixels from the canvas's top left corner. Clipping is done here
// rather than by the graphics card, so only a change of texture begins a new batch.
class Mesh {
 public:
  struct Vertex {
    Vec2 position;
    // With an alpha of 0 it adds light.
    Pixel color;
    Vec2 uv;
  };
  // One draw call.
  struct Batch {
    int texture;
    int firstVertex;
    int vertexCount;
  };

  void Clear();
  void Add(const TexturedPolygon::Quad& quad, int texture, Pixel color, const Rect& clip);
  void Add(TexturedPolygon polygon, int texture, Pixel color, const Rect& clip);

  // Four to a quad, in order around it.
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  void Append(const TexturedPolygon::Quad& quad, int texture, Pixel color);

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};
