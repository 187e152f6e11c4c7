#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/math.h"

// Finds the boxes that may meet a region or a segment. A grid lists in each cell the boxes that reach into it, so that
// a search reads a few cells rather than every box. A box that moves within its cells, as most do from one frame to
// the next, costs nothing to follow.
//
// The grid is laid over where the boxes were when it was last laid out, with room around them, and laid out again when
// one goes beyond it. A box over many cells is looked at by every search instead.
//
// A search visits every box that touches what it looks along, each once, and a few more: the caller tests them. It
// must not change the boxes, nor start another search, before it ends.
class BroadPhase {
 public:
  using Id = std::uint32_t;

  // Corners are to be finite. The id of a box removed before may come back.
  Id Add(const Rect& box);
  void Move(Id id, const Rect& box);
  void Remove(Id id);
  std::size_t Count() const { return count_; }
  // Lays the grid out afresh over where the boxes are now, so that one gone far and back leaves no coarse grid.
  void LayOut();

  // Calls `visit(id)` for the boxes that might touch `region`.
  template <class Visit>
  void ForEachNear(const Rect& region, Visit visit) const {
    const std::uint32_t stamp = NextStamp();
    const Cells range = CellsOf(region);
    for (int y = range.first.y; y <= range.last.y; ++y) VisitRow(y, range.first.x, range.last.x, stamp, visit);
    VisitWide(stamp, visit);
  }
  // Calls `visit(id)` for the boxes that might touch the segment from `from` to `to`.
  template <class Visit>
  void ForEachAlong(Vec2 from, Vec2 to, Visit visit) const {
    const std::uint32_t stamp = NextStamp();
    const Cells range = CellsOf({glm::min(from, to), glm::max(from, to)});
    for (int y = range.first.y; y <= range.last.y; ++y) {
      const Span span = SpanInRow(from, to, y);
      VisitRow(y, std::max(span.first, range.first.x), std::min(span.last, range.last.x), stamp, visit);
    }
    VisitWide(stamp, visit);
  }

 private:
  // Both ends included; none where `last.y < first.y`.
  struct Cells {
    bool operator==(const Cells&) const = default;

    glm::ivec2 first;
    glm::ivec2 last{-1, -1};
  };
  struct Span {
    int first;
    int last;
  };
  struct Box {
    Rect bounds;
    Cells cells;  // None for a wide one, or one gone.
    bool isWide = false;
    bool lasts = false;
  };

  Cells CellsOf(const Rect& rect) const {
    return {{CellOf(rect.min.x, 0), CellOf(rect.min.y, 1)}, {CellOf(rect.max.x, 0), CellOf(rect.max.y, 1)}};
  }
  int CellOf(float at, int axis) const { return GridCell(at, origin_[axis], perCell_[axis], size_[axis]); }
  bool IsWithinGrid(const Rect& box) const {
    return box.min.x >= area_.min.x && box.min.y >= area_.min.y && box.max.x <= area_.max.x && box.max.y <= area_.max.y;
  }
  // The columns of that row that the segment passes through, and one more on each side against rounding.
  Span SpanInRow(Vec2 from, Vec2 to, int row) const;
  std::size_t Place(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x);
  }
  std::uint32_t NextStamp() const;
  void File(Id id);
  void Unfile(Id id);

  template <class Visit>
  void VisitRow(int y, int firstX, int lastX, std::uint32_t stamp, Visit& visit) const {
    for (std::size_t cell = Place(firstX, y), end = cell + static_cast<std::size_t>(std::max(lastX - firstX + 1, 0));
         cell < end; ++cell) {
      for (const Id id : cells_[cell]) {
        if (std::exchange(seen_[id], stamp) != stamp) visit(static_cast<std::size_t>(id));
      }
    }
  }
  template <class Visit>
  void VisitWide(std::uint32_t stamp, Visit& visit) const {
    for (const Id id : wide_) {
      if (std::exchange(seen_[id], stamp) != stamp) visit(static_cast<std::size_t>(id));
    }
  }

  std::vector<Box> boxes_;  // By id.
  std::vector<Id> free_;
  std::size_t count_ = 0;

  Rect area_{};  // Empty until a box comes.
  Vec2 origin_{};
  Vec2 cell_{1, 1};
  Vec2 perCell_{1, 1};
  glm::ivec2 size_{1, 1};
  std::vector<std::vector<Id>> cells_{1};  // Each keeps its capacity.
  std::vector<Id> wide_;
  // By id, the last search that visited it.
  mutable std::vector<std::uint32_t> seen_;
  mutable std::uint32_t stamp_ = 0;
};
