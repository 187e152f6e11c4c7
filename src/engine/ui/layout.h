#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

// Puts its active children one after another along an axis. When children of automatic size need more room than there
// is, they give way in proportion, so that a long translation shrinks rather than overflows.
class Stack : public Widget {
 protected:
  enum Axis { kHorizontal, kVertical };

  // `pack` says where the children gather when none of them fills.
  Stack(Axis axis, float gap, Align pack);
};

class Row : public Stack {
 public:
  explicit Row(float gap = 0, Align pack = Align::Center) : Stack(kHorizontal, gap, pack) {}
};

class Column : public Stack {
 public:
  explicit Column(float gap = 0, Align pack = Align::Start) : Stack(kVertical, gap, pack) {}
};

// Puts its active children into cells of one size, row by row. The block of cells is centred across; `lastRow` says
// where a short last row stands in it.
class Grid : public Widget {
 public:
  Grid(int columns, Vec2 cellSize, Vec2 gap, Align lastRow = Align::Start);
};
