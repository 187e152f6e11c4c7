/*
 * Files rectangles under the grid cells they reach and answers overlap queries from those lists.
 * Reset shapes the grid, so it must precede a layout's first Add; the queries then test only the
 * candidates that ForEachNear yields.
 */
#include "battle/units/look/rect_grid.h"

namespace {

// Past this many cells a side, finer cells cost more to clear than they spare.
constexpr int kMostCells = 64;

}  // namespace

void RectGrid::Reset(const Rect& area, Vec2 cell) {
  rects_.clear();
  rectCells_.clear();
  everywhere_.clear();
  for (std::vector<std::uint32_t>& list : cells_) list.clear();
  const Vec2 extent = glm::max(area.Size(), Vec2(0));
  const auto count = [](float length, float side) {
    const float cells = side > 0 ? std::ceil(length / side) : 1;
    // A length of 20 in cells of 0.25 asks for 80 and gets 64. A zero or not-a-number length still
    // gets one cell, so the grid is never empty.
    return cells >= 1 ? static_cast<int>(std::min(cells, static_cast<float>(kMostCells))) : 1;
  };
  size_ = {count(extent.x, cell.x), count(extent.y, cell.y)};
  origin_ = area.min;
  const Vec2 side = extent / Vec2(size_);
  perCell_ = {side.x > 0 ? 1 / side.x : 0, side.y > 0 ? 1 / side.y : 0};
  cells_.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y));
}

void RectGrid::Add(const Rect& rect) {
  const Cells range = CellsOf(rect);
  const auto index = static_cast<std::uint32_t>(rects_.size());
  rects_.push_back(rect);
  rectCells_.push_back(range);
  // The rectangle and its range are stored even so, because both lists are read by the same index.
  if (!IsUpright(rect)) return everywhere_.push_back(index);
  for (int y = range.first.y; y <= range.last.y; ++y) {
    for (int x = range.first.x; x <= range.last.x; ++x) cells_[Place(x, y)].push_back(index);
  }
}

bool RectGrid::AnyOverlaps(const Rect& region) const {
  bool found = false;
  ForEachNear(region, [&](const Rect& rect) { found = found || Overlap(region, rect); });
  return found;
}

std::optional<std::size_t> RectGrid::FirstOverlapping(const Rect& region) const {
  std::optional<std::size_t> first;
  ForEachNear(region, [&](const Rect& rect) {
    // The visit receives a reference into the stored list, so its address gives the index. Cells
    // yield rectangles out of order, hence the search for the smallest.
    const auto index = static_cast<std::size_t>(&rect - rects_.data());
    if ((!first || index < *first) && Overlap(region, rect)) first = index;
  });
  return first;
}
