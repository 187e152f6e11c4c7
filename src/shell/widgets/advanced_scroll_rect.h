#pragma once

#include "engine/ui/scroll_view.h"

// A list on a page of the main menu. It stops following the finger once the pager has taken the gesture as a swipe.
class AdvancedScrollRect : public ScrollView {
 public:
  // The pager's flag, which `ScrollingMenu` sets and shares under the same name.
  static inline bool DeadzonePassed = false;

  using ScrollView::ScrollView;

  void OnDrag(const PointerEvent& event) override;
};
