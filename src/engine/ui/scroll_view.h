#pragma once

#include "core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

// A window onto a column or a row that is longer than itself. It scrolls by drag, with inertia and springy ends, and
// by the wheel.
class ScrollView : public Widget {
 public:
  enum class Direction { Vertical, Horizontal };

  explicit ScrollView(Direction direction = Direction::Vertical, float gap = 0);

  // The column or row to add to.
  Stack& Content() const { return content_; }

  bool IsVertical() const { return axis_ == 1; }

  // How many pixels of the content lie before the view's edge. Setting it stops any glide.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  void ScrollTo(float offset, float seconds);
  // The offset that brings a descendant to that place in the view.
  float OffsetOf(const Widget& descendant, Align where = Align::Start) const;

  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

  Vec2 PreferredSize(float availableWidth) const override;

  Signal<> OnScrolled;

 protected:
  void LayOutChildren(const Rect& content) override;
  void OnDisable() override;

 private:
  Routine Glide(float before);
  // False once the content has come to rest.
  bool GlideOneFrame();
  void StopMoving();
  void MoveTo(float offset);
  // Whether the content moved.
  bool PlaceContentAt(float offset);
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

  int axis_;
  Stack& content_;
  float maxOffset_ = 0;
  // Where the pointer would have the content, if the ends did not resist.
  float draggedOffset_ = 0;
  float velocity_ = 0;  // Pixels a second.
  bool isDragged_ = false;
  RoutineHandle glide_;
  Tween scroll_;
  float destination_ = 0;
};
