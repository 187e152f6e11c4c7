#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"
#include "engine/ui/place.h"

enum class Key;

// A rectangle of the interface, which lays out its children and may take the pointer. A plain one draws nothing and
// serves as a group or a spacer. Layout happens by itself, after a change and before anything depends on it.
class Widget : public Node, public PointerTarget {
 public:
  Widget();

  using Node::Add;

  // Creates a child widget and places it.
  template <std::derived_from<Widget> T = Widget, class... Arguments>
  T& Add(Place place, Arguments&&... arguments) {
    const PlaceHandover handover(place);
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
  // The least that it takes where its size is automatic.
  void SetMinSize(Vec2 size);

  // The point that the widget scales and turns about, which is also the origin of its local space.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 Size() const;
  Rect LocalRect() const;
  // The local rectangle less padding.
  Rect ContentRect() const;
  // Where it takes the pointer. What lies outside the local rectangle is only a help for fingers that miss.
  virtual Rect PointerRect() const { return LocalRect(); }
  Rect CanvasRect() const { return CanvasTransform().Bounds(LocalRect()); }

  // The size that its content asks for, given that much width at most (which may be infinite). By default: enough
  // for its children and its padding.
  virtual Vec2 PreferredSize(float availableWidth) const;

  std::optional<Rect> Clip() const override;

  // Neither it nor a widget above it has `interactable` off.
  bool HearsInput() const;

  // A control that takes the keyboard focus (see `KeyboardFocus`) hears the keys while it has it, and answers
  // whether it used them.
  virtual bool TakesFocus() const { return false; }
  virtual bool OnKey(Key) { return false; }
  // What the focus ring goes around: the widget, or a part of it such as the marked option of an open list.
  virtual const Widget& FocusShown() const { return *this; }

  bool clipsChildren = false;
  // The pointer stops at this rectangle. Buttons and the like set it themselves; backdrops of screens need it.
  bool blocksPointer = false;
  // While false, the pointer passes through this widget and its children.
  bool catchesInput = true;
  // While false, this widget and its children still stop the pointer but hear nothing of it.
  bool interactable = true;
  // Its texts, and those of its children, may name localisation keys on purpose, as an operator's form that edits
  // them does: they are shown as they are, not taken for texts left untranslated.
  bool showsKeys = false;

 protected:
  // For a constructor: the place that it takes unless it is added with one.
  void SetDefaultPlace(Place place);
  // Call it when the answer of `PreferredSize` may have changed.
  void InvalidateLayout();
  // Gives each active child widget its rectangle, through `PutChild`. `content` is the local rectangle less padding.
  virtual void LayOutChildren(const Rect& content);
  static void PutChild(Widget& child, const Rect& rect);

  // The size that a child asks for by its place, given that much width at most. Margins are not part of either.
  static Vec2 Measure(const Widget& child, float availableWidth);
  // The rectangle that a child's place gives it in an area.
  static Rect RectIn(const Widget& child, const Rect& area);
  // The child's rectangle when it has that size and stands at its anchor in an area.
  static Rect Anchored(const Widget& child, Vec2 size, const Rect& area);
  const Insets& Padding() const { return padding_; }

  template <class Visit>
  void ForEachActiveChild(Visit visit) const {
    for (Node* child : Children()) {
      if (child->IsWidget() && child->IsActive()) visit(static_cast<Widget&>(*child));
    }
  }

  void OnChildrenChanged() override { InvalidateLayout(); }
  void SettleLayout() const final;

 private:
  // Hands a place to the constructor, so that a widget knows its size while it builds its parts.
  struct PlaceHandover {
    explicit PlaceHandover(const Place& place) { next = &place; }
    ~PlaceHandover() { next = nullptr; }

    static inline const Place* next = nullptr;
  };

  struct Measurement {
    float availableWidth = -1;
    Vec2 size;
  };

  Widget* ParentWidget() const;
  Vec2 MeasureContent(float availableWidth) const;
  void InvalidatePlace();
  void Settle();

  Place place_;
  Insets padding_;
  Vec2 minSize_;
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_;
  // A row asks twice: for the room that there is, and for the share that it then gives.
  mutable std::array<Measurement, 2> measurements_;
  bool needsLayout_ = true;
  bool hasGivenPlace_ = false;
};
