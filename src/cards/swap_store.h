#pragma once

#include <array>

class Cell;

// Carries a behaviour's state through a swap, which resets both cells. One store serves all the cells of a kind: each
// swapped card leaves its state under the cell that it comes from, and arrives to find it under the other cell.
template <class State>
class SwapStore {
 public:
  void Leave(const Cell& cell, const State& state) { entries_ = {Entry{&cell, state}, entries_[0]}; }
  const State& ArrivingAt(const Cell& cell) const { return entries_[entries_[0].cell == &cell ? 1 : 0].state; }

 private:
  struct Entry {
    const Cell* cell = nullptr;
    State state;
  };

  // The newest first.
  std::array<Entry, 2> entries_;
};
