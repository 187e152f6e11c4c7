/*
 * Places active children in a row or column (Stack) or in equal cells (Grid). Stack first adds up
 * in DemandIn what its children ask for along the axis, and LengthOf then divides the real room by
 * those sums. Measuring and placing share these helpers and must go on agreeing, or a parent would
 * reserve a size that the children do not fit.
 */
#include "engine/ui/layout.h"

namespace {

float WidthFor(const Widget& child, float width) { return width - child.GetPlace().margin.Sum().x; }

}  // namespace

Stack::Stack(Axis axis, float gap, Align pack) : axis_(axis), gap_(gap), pack_(pack) {}

Vec2 Stack::PreferredSize(float availableWidth) const {
  const float width = std::max(availableWidth - Padding().Sum().x, 0.0f);
  const Demand demand = DemandIn(width);
  const int across = 1 - axis_;
  Vec2 size;
  size[axis_] = demand.Total();
  ForEachActiveChild([&](const Widget& child) {
    // The length comes first in a row, because a child's height can depend on its width, as with
    // wrapped text.
    const float room = axis_ == kHorizontal ? LengthOf(child, demand, {width, kUnlimited}) : WidthFor(child, width);
    size[across] = std::max(size[across], Measure(child, room)[across] + child.GetPlace().margin.Sum()[across]);
  });
  return size + Padding().Sum();
}

void Stack::LayOutChildren(const Rect& content) {
  const Vec2 room = content.Size();
  const Demand demand = DemandIn(room.x);
  // Automatic children give way down to nothing, but fixed lengths, margins and gaps do not. If
  // those alone exceed the room, `spare` is negative.
  const float used = demand.fixed + std::clamp(room[axis_] - demand.fixed, 0.0f, demand.automatic);
  const float spare = room[axis_] - used;
  // Fill children take up all the spare room, which leaves nothing to pack.
  float start = content.min[axis_] + (demand.fillCount > 0 ? 0 : spare * ShareOf(pack_));

  const int across = 1 - axis_;
  ForEachActiveChild([&](Widget& child) {
    const Place& place = child.GetPlace();
    Vec2 size;
    size[axis_] = LengthOf(child, demand, room);
    size[across] = place.size[across] == kFill
                       ? place.margin.Inside(content).Size()[across]
                       : Measure(child, axis_ == kHorizontal ? size.x : WidthFor(child, room.x))[across];
    Rect slot = content;
    slot.min[axis_] = start;
    // The slot includes the margins, just as DemandIn counts them; the gap is added only between
    // slots.
    slot.max[axis_] = start + size[axis_] + place.margin.Sum()[axis_];
    PutChild(child, Anchored(child, size, slot));
    start = slot.max[axis_] + gap_;
  });
}

Stack::Demand Stack::DemandIn(float width) const {
  Demand demand;
  bool isFirst = true;
  ForEachActiveChild([&](const Widget& child) {
    const float given = child.GetPlace().size[axis_];
    // The first child adds no gap, so n children have n - 1.
    demand.fixed += child.GetPlace().margin.Sum()[axis_] + (std::exchange(isFirst, false) ? 0 : gap_);
    if (given == kAuto) {
      demand.automatic += Measure(child, WidthFor(child, width))[axis_];
    } else if (given == kFill) {
      demand.longestFill = std::max(demand.longestFill, Measure(child, WidthFor(child, width))[axis_]);
      ++demand.fillCount;
    } else {
      demand.fixed += given;
    }
  });
  return demand;
}

float Stack::LengthOf(const Widget& child, const Demand& demand, Vec2 room) const {
  const float given = child.GetPlace().size[axis_];
  const float flexible = std::max(room[axis_] - demand.fixed, 0.0f);
  // The child being measured is itself a fill child that DemandIn counted, so the divisor is at
  // least 1.
  if (given == kFill) return std::max(flexible - demand.automatic, 0.0f) / static_cast<float>(demand.fillCount);
  if (given != kAuto) return given;
  const float wanted = Measure(child, WidthFor(child, room.x))[axis_];
  // Automatic children shrink in proportion: with 200 left for a total demand of 400, one that
  // wants 100 gets 50. The division happens only when the demand is above 0.
  return demand.automatic > flexible ? wanted * flexible / demand.automatic : wanted;
}

Grid::Grid(int columns, Vec2 cellSize, Vec2 gap, Align lastRow)
    : columns_(std::max(columns, 1)), cellSize_(cellSize), gap_(gap), lastRow_(lastRow) {}

Vec2 Grid::PreferredSize(float) const {
  // Rounds the rows up: 7 cells in 3 columns give (7 + 2) / 3 = 3.
  return BlockSize(columns_, (CountCells() + columns_ - 1) / columns_) + Padding().Sum();
}

void Grid::LayOutChildren(const Rect& content) {
  const int count = CountCells();
  const Vec2 pitch = cellSize_ + gap_;
  const Vec2 first(content.Center().x - BlockSize(columns_, 1).x / 2, content.min.y);
  int index = 0;
  ForEachActiveChild([&](Widget& child) {
    const int row = index / columns_;
    // Counts the empty cells of a last row and is 0 for full rows. With 5 cells in 3 columns, row
    // 1 lacks 6 - 5 = 1, so its cells shift by up to one column, depending on lastRow_.
    const int missing = std::max((row + 1) * columns_ - count, 0);
    const float column = static_cast<float>(index % columns_) + static_cast<float>(missing) * ShareOf(lastRow_);
    const Vec2 corner = first + pitch * Vec2(column, row);
    const Rect cell{corner, corner + cellSize_};

    const Vec2 given = child.GetPlace().size;
    const Vec2 room = child.GetPlace().margin.Inside(cell).Size();
    // A negative size, which automatic and fill both are, takes the whole cell within the margins.
    PutChild(child, Anchored(child, {given.x < 0 ? room.x : given.x, given.y < 0 ? room.y : given.y}, cell));
    ++index;
  });
}

int Grid::CountCells() const {
  int count = 0;
  ForEachActiveChild([&](const Widget&) { ++count; });
  return count;
}

Vec2 Grid::BlockSize(int columns, int rows) const {
  // Each cell brings a gap and the last one is taken off again. With 0 rows that would leave a
  // negative height, hence the lower limit of 0.
  return glm::max((cellSize_ + gap_) * Vec2(columns, rows) - gap_, Vec2());
}
