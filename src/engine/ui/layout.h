#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

// How much of the spare room lies before something that is so aligned.
inline float ShareOf(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

// Puts its active children one after another along an axis. When children of automatic size need more room than there
// is, they give way in proportion, so that a long translation shrinks rather than overflows.
class Stack : public Widget {
 public:
  Vec2 PreferredSize(float availableWidth) const override;

 protected:
  enum Axis { kHorizontal, kVertical };

  // `pack` says where the children gather when none of them fills.
  Stack(Axis axis, float gap, Align pack);

  void LayOutChildren(const Rect& content) override;

 private:
  // What the children ask for along the axis.
  struct Demand {
    float Total() const { return fixed + automatic + longestFill * static_cast<float>(fillCount); }

    float fixed = 0;  // With gaps and margins.
    float automatic = 0;
    float longestFill = 0;
    int fillCount = 0;
  };

  Demand DemandIn(float width) const;
  float LengthOf(const Widget& child, const Demand& demand, Vec2 room) const;

  Axis axis_;
  float gap_;
  Align pack_;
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
// where a short last row stands in it. A child takes its whole cell unless its place gives it a size.
class Grid : public Widget {
 public:
  Grid(int columns, Vec2 cellSize, Vec2 gap, Align lastRow = Align::Start);

  Vec2 PreferredSize(float availableWidth) const override;

 protected:
  void LayOutChildren(const Rect& content) override;

 private:
  int CountCells() const;
  Vec2 BlockSize(int columns, int rows) const;

  int columns_;
  Vec2 cellSize_;
  Vec2 gap_;
  Align lastRow_;
};
