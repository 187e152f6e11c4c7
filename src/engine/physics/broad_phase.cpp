#include "engine/physics/broad_phase.h"

#include <cmath>

namespace {

// Past this many cells a side, finer cells cost more to lay out than they spare.
constexpr int kMostCells = 32;
// A cell is about twice as wide as the boxes are on average, so that most boxes reach into one to four cells.
constexpr float kCellsPerBox = 0.5f;
// A box over more cells than this is looked at by every search instead.
constexpr int kMostCellsOfABox = 48;
// Room around the boxes, as a share of the space that they take, so that the grid is laid out again seldom.
constexpr float kRoom = 0.25f;

}  // namespace

BroadPhase::Id BroadPhase::Add(const Rect& box) {
  Id id = 0;
  if (free_.empty()) {
    id = static_cast<Id>(boxes_.size());
    boxes_.emplace_back();
    seen_.push_back(0);
  } else {
    id = free_.back();
    free_.pop_back();
  }
  ++count_;
  boxes_[id] = {.bounds = box, .lasts = true};
  if (IsWithinGrid(box)) {
    File(id);
  } else {
    LayOut();
  }
  return id;
}

void BroadPhase::Move(Id id, const Rect& box) {
  Box& moved = boxes_.at(id);
  moved.bounds = box;
  if (!IsWithinGrid(box)) return LayOut();
  if (!moved.isWide && CellsOf(box) == moved.cells) return;
  Unfile(id);
  File(id);
}

void BroadPhase::Remove(Id id) {
  Unfile(id);
  boxes_.at(id).lasts = false;
  free_.push_back(id);
  if (--count_ == 0) area_ = {};
}

void BroadPhase::LayOut() {
  for (std::vector<Id>& cell : cells_) cell.clear();
  wide_.clear();
  bool isFirst = true;
  Rect all{};
  Vec2 sizes{};
  for (Box& box : boxes_) {
    box.cells = {};
    box.isWide = false;
    if (!box.lasts) continue;
    all = isFirst ? box.bounds : Rect{glm::min(all.min, box.bounds.min), glm::max(all.max, box.bounds.max)};
    isFirst = false;
    sizes += box.bounds.Size();
  }
  const Vec2 usual = count_ > 0 ? sizes / static_cast<float>(count_) : Vec2(1);
  area_ = all.Expanded(glm::max(all.Size() * kRoom, usual));
  const Vec2 extent = area_.Size();
  const auto count = [](float length, float box) {
    if (!(length > 0) || !std::isfinite(length)) return 1;
    const float side = std::max(box / kCellsPerBox, length / kMostCells);
    const float cells = std::ceil(length / side);
    return cells >= 1 ? static_cast<int>(std::min(cells, static_cast<float>(kMostCells))) : 1;
  };
  size_ = {count(extent.x, usual.x), count(extent.y, usual.y)};
  origin_ = area_.min;
  cell_ = extent / Vec2(size_);
  perCell_ = {cell_.x > 0 ? 1 / cell_.x : 0, cell_.y > 0 ? 1 / cell_.y : 0};
  cells_.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y));
  for (Id id = 0; id < boxes_.size(); ++id) {
    if (boxes_[id].lasts) File(id);
  }
}

void BroadPhase::File(Id id) {
  Box& box = boxes_[id];
  const Cells range = CellsOf(box.bounds);
  const glm::ivec2 span = range.last - range.first + 1;
  box.isWide = span.x * span.y > kMostCellsOfABox;
  if (box.isWide) {
    box.cells = {};
    wide_.push_back(id);
    return;
  }
  box.cells = range;
  for (int y = range.first.y; y <= range.last.y; ++y) {
    for (int x = range.first.x; x <= range.last.x; ++x) cells_[Place(x, y)].push_back(id);
  }
}

void BroadPhase::Unfile(Id id) {
  Box& box = boxes_.at(id);
  const auto drop = [id](std::vector<Id>& list) {
    const auto found = std::ranges::find(list, id);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
  };
  if (box.isWide) drop(wide_);
  for (int y = box.cells.first.y; y <= box.cells.last.y; ++y) {
    for (int x = box.cells.first.x; x <= box.cells.last.x; ++x) drop(cells_[Place(x, y)]);
  }
  box.cells = {};
  box.isWide = false;
}

BroadPhase::Span BroadPhase::SpanInRow(Vec2 from, Vec2 to, int row) const {
  const Vec2 way = to - from;
  float enter = 0;
  float leave = 1;
  if (way.y != 0) {
    // The edge rows reach on without end, so that neither rounding at the rim nor a grid of one endless row loses a
    // box.
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const float low = row == 0 ? -kEndless : origin_.y + static_cast<float>(row) * cell_.y;
    const float high = row == size_.y - 1 ? kEndless : origin_.y + static_cast<float>(row + 1) * cell_.y;
    const float atLow = (low - from.y) / way.y;
    const float atHigh = (high - from.y) / way.y;
    enter = std::clamp(std::min(atLow, atHigh), 0.0f, 1.0f);
    leave = std::clamp(std::max(atLow, atHigh), 0.0f, 1.0f);
  }
  const float x1 = from.x + way.x * enter;
  const float x2 = from.x + way.x * leave;
  return {CellOf(std::min(x1, x2), 0) - 1, CellOf(std::max(x1, x2), 0) + 1};
}

std::uint32_t BroadPhase::NextStamp() const {
  if (++stamp_ == 0) {
    std::ranges::fill(seen_, 0);
    stamp_ = 1;
  }
  return stamp_;
}
