#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/handle.h"
#include "engine/ui/widget.h"

// The rows of one list, made once and reused: a row given back is hidden and waits in a queue for the next. A row
// taken is shown last in its container, so the rows on screen always stand in the order they were taken.
template <class RowType>
class RowPool {
 public:
  using Factory = std::function<RowType&(Widget& container)>;

  RowPool(Widget& container, Factory make) : container_(container), make_(std::move(make)) {}

  // Makes that many hidden rows ahead of need.
  void Prepare(int count) {
    for (int i = 0; i < count; ++i) {
      RowType& row = make_(*container_);
      row.SetActive(false);
      idle_.emplace_back(row);
    }
  }

  RowType& Take() {
    RowType* row = nullptr;
    while (!row && !idle_.empty()) {
      row = idle_.front().Get();
      idle_.pop_front();
    }
    if (!row) row = &make_(*container_);
    row->SetActive(true);
    row->BringToFront();
    shown_.emplace_back(*row);
    return *row;
  }

  void GiveBack(RowType& row) {
    row.SetActive(false);
    std::erase(shown_, Handle<RowType>(row));
    idle_.emplace_back(row);
  }

  void GiveBackAll() {
    for (const Handle<RowType>& row : shown_) {
      if (!row) continue;
      row->SetActive(false);
      idle_.push_back(row);
    }
    shown_.clear();
  }

  // In the order they were taken.
  std::vector<RowType*> Shown() const {
    std::vector<RowType*> rows;
    for (const Handle<RowType>& row : shown_) {
      if (row) rows.push_back(row.Get());
    }
    return rows;
  }

 private:
  Handle<Widget> container_;
  Factory make_;
  std::vector<Handle<RowType>> shown_;
  std::deque<Handle<RowType>> idle_;
};
