#pragma once

#include "engine/ui/scroll_view.h"

// A list that only the wheel and the code move.
class ScrollRectWithoutDragging : public ScrollView {
 public:
  using ScrollView::ScrollView;

  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
};
