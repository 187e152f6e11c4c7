#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"
#include "engine/ui/place.h"

// A rectangle of the interface, which lays out its children and may take the pointer. A plain one draws nothing and
// serves as a group or a spacer. Layout happens by itself, after a change and before anything depends on it.
class Widget : public Node, public PointerTarget {
 public:
  using Node::Add;

  // Creates a child widget and places it.
  template <std::derived_from<Widget> T = Widget, class... Arguments>
  T& Add(Place place, Arguments&&... arguments) {
    T& child = Node::Add<T>(std::forward<Arguments>(arguments)...);
    child.SetPlace(std::move(place));
    return child;
  }

  const Place& GetPlace() const { return place_; }
  // A place with a name also names the widget.
  void SetPlace(Place place);
  void SetWidth(float width);
  void SetHeight(float height);
  void SetPadding(Insets padding);

  // The point that the widget scales and turns about, which is also the origin of its local space.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 Size() const;
  Rect LocalRect() const;
  Rect CanvasRect() const { return CanvasTransform().Bounds(LocalRect()); }

  // The size that its content asks for, given that much width at most (which may be infinite). By default: enough
  // for its children and its padding.
  virtual Vec2 PreferredSize(float availableWidth) const;

  std::optional<Rect> Clip() const override;

  bool clipsChildren = false;
  // The pointer stops at this rectangle. Buttons and the like set it themselves; backdrops of screens need it.
  bool blocksPointer = false;
  // While false, the pointer passes through this widget and its children.
  bool catchesInput = true;
  // While false, this widget and its children still stop the pointer but hear nothing of it.
  bool interactable = true;

 protected:
  // Call it when the answer of `PreferredSize` may have changed.
  void InvalidateLayout();
  // Gives each active child widget its rectangle, through `PutChild`. `content` is the local rectangle less padding.
  virtual void LayOutChildren(const Rect& content);
  static void PutChild(Widget& child, const Rect& rect);

 private:
  Place place_;
  Vec2 pivot_{0.5f, 0.5f};
};
