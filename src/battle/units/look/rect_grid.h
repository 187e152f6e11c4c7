#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/math.h"

// The places that the battle's bars, icons and numbers have taken in one frame's layout, in the order taken, and found
// again by where they lie: each cell of a grid over the screen lists the rectangles that reach into it, so that a look
// for what overlaps one place reads a few cells rather than every rectangle. A rectangle beyond the screen falls into
// its edge cells. Overlaps are those of `Overlap`: touching edges do not count.
class RectGrid {
 public:
  // Forgets every rectangle. Cells of `cell` world units, at least, over `area`.
  void Reset(const Rect& area, Vec2 cell);
  void Add(const Rect& rect);
  std::size_t Count() const { return rects_.size(); }
  const Rect& operator[](std::size_t index) const { return rects_[index]; }

  // Calls `visit(rect)` once for every rectangle that might overlap `region`, or share area with it, and so for every
  // one that does. A rectangle with a corner at not-a-number or inside out has no cells, and is near everything.
  template <class Visit>
  void ForEachNear(const Rect& region, Visit visit) const {
    if (!IsUpright(region)) {
      for (const Rect& rect : rects_) visit(rect);
      return;
    }
    const Cells range = CellsOf(region);
    for (int y = range.first.y; y <= range.last.y; ++y) {
      for (int x = range.first.x; x <= range.last.x; ++x) {
        for (const std::uint32_t index : cells_[Place(x, y)]) {
          if (FirstShared(rectCells_[index], range) == glm::ivec2(x, y)) visit(rects_[index]);
        }
      }
    }
    for (const std::uint32_t index : everywhere_) visit(rects_[index]);
  }
  bool AnyOverlaps(const Rect& region) const;
  // The earliest added that overlaps `region`.
  std::optional<std::size_t> FirstOverlapping(const Rect& region) const;

  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

 private:
  // Both ends included.
  struct Cells {
    glm::ivec2 first;
    glm::ivec2 last;
  };

  static bool IsUpright(const Rect& rect) { return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y; }
  Cells CellsOf(const Rect& rect) const {
    return {{CellOf(rect.min.x, 0), CellOf(rect.min.y, 1)}, {CellOf(rect.max.x, 0), CellOf(rect.max.y, 1)}};
  }
  int CellOf(float at, int axis) const { return GridCell(at, origin_[axis], perCell_[axis], size_[axis]); }
  std::size_t Place(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x);
  }
  // Where a rectangle that reaches into both ranges is met first, so that a search visits it once.
  static glm::ivec2 FirstShared(const Cells& a, const Cells& b) { return glm::max(a.first, b.first); }

  Vec2 origin_{};
  Vec2 perCell_{1, 1};  // Cells in a world unit.
  glm::ivec2 size_{1, 1};
  std::vector<Rect> rects_;
  std::vector<Cells> rectCells_;
  std::vector<std::uint32_t> everywhere_;
  // Each keeps its capacity from frame to frame, so that a layout allocates nothing.
  std::vector<std::vector<std::uint32_t>> cells_{1};
};
