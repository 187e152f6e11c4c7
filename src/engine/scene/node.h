#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/math.h"
#include "engine/scene/component.h"

class NodePool;
class Painter;

// An object of the scene: a transform, children that it owns, and attached components. Sprites, widgets and most
// things of the game are subclasses, which build their parts as they are constructed:
//
//   class Torch : public Node {
//     Sprite& flame_ = Add<Sprite>("fx/glow", 0.5f);
//   };
//
// A plain reference serves for such parts of one's own. Anything else that is kept beyond one call is a `Handle`.
class Node : public Component {
 public:
  Node();
  ~Node() override;

  // Creates a child, in front of its siblings.
  template <std::derived_from<Node> T = Node, class... Arguments>
  T& Add(Arguments&&... arguments) {
    nextHost_ = this;
    T& child = *new T(std::forward<Arguments>(arguments)...);
    FinishConstruction(child);
    return child;
  }

  // Creates a component that lives as long as this node.
  template <std::derived_from<Component> T, class... Arguments>
  T& Attach(Arguments&&... arguments) {
    static_assert(!std::derived_from<T, Node>, "Nodes are added, not attached");
    nextHost_ = this;
    T& component = *new T(std::forward<Arguments>(arguments)...);
    // Most nodes that have components have a few, which then need not grow one by one.
    if (components_.capacity() == 0) components_.reserve(kUsualComponents);
    components_.emplace_back(&component);
    FinishConstruction(component);
    return component;
  }

  // This node or the first of its components that is a `T`, or null.
  template <class T>
  T* Find() {
    T* found = dynamic_cast<T*>(this);
    for (auto it = components_.begin(); !found && it != components_.end(); ++it) found = dynamic_cast<T*>(it->get());
    return found;
  }

  // The first `T` among the descendants, depth first, or null.
  template <class T>
  T* FindInChildren() {
    for (Node* child : children_) {
      if (T* found = child->Find<T>()) return found;
      if (T* found = child->FindInChildren<T>()) return found;
    }
    return nullptr;
  }

  Node* Parent() const { return parent_; }
  // Back to front. A destroyed child stays listed, inactive, until the frame ends.
  std::span<Node* const> Children() const { return children_; }
  // Keeps the local transform.
  void SetParent(Node& parent);
  void SetSiblingIndex(int index);
  void BringToFront();

  void SetActive(bool active);
  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }

  // Ends the life of this node and all below it at once: handles are empty, and routines and tweens are over. The
  // memory lasts until the end of the frame. A node that came from a pool goes back to it instead.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  // In the parent's space. For a widget it is the offset from where the layout put it, so it rests at zero.
  const Vec2& LocalPosition() const { return position_; }
  void SetLocalPosition(Vec2 position) {
    if (position == position_) return;
    position_ = position;
    Moved();
  }
  const Vec2& LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Moved();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    Moved();
  }

  Affine LocalTransform() const {
    if (isWidget_) SettleLayout();
    return Affine::Of(restingPlace_ + position_, rotation_, scale_ * restingScale_);
  }
  // This node's transform applied after `inner`. Most nodes above a drawn one only move it, and then a sum does.
  void ApplyLocalTransform(Affine& inner) const {
    if (isWidget_) SettleLayout();
    const Vec2 size = scale_ * restingScale_;
    if (rotation_ == 0 && size.x == 1 && size.y == 1) {
      inner.origin += restingPlace_ + position_;
    } else {
      inner = Affine::Of(restingPlace_ + position_, rotation_, size) * inner;
    }
  }
  // The world is the field, in its units, for a node under a `WorldLayer`, and otherwise the canvas, in its pixels.
  // It is kept from one call to the next until this node or one above it moves.
  Affine WorldTransform() const {
    if (worldIsStale_) RefreshWorldTransform();
    return world_;
  }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point) { SetLocalPosition(PositionFor(point)); }
  // The local position at which this node would stand on that world point.
  Vec2 PositionFor(Vec2 worldPoint) const;
  // Always in canvas pixels.
  Affine CanvasTransform() const;
  Vec2 CanvasPosition() const { return CanvasTransform().origin; }

  // Draws the node itself, in its local space. Its children follow.
  virtual void Draw(Painter&) const {}
  // The part of its local space outside which neither it nor its children show.
  virtual std::optional<Rect> Clip() const { return std::nullopt; }
  bool IsWorldLayer() const { return isWorldLayer_; }
  bool IsWidget() const { return isWidget_; }

  // How scripts and error messages refer to it.
  std::string name;

  // These two affect only what the node itself draws.
  Color color;
  bool visible = true;
  // Fades the node together with its children; at 0 none of them is drawn.
  float opacity = 1;
  // Within a `WorldLayer`, higher is in front and equals keep their order in the hierarchy. None: as the parent.
  std::optional<int> sortingOrder;

 protected:
  // A child came, went, moved among its siblings, or was switched on or off.
  virtual void OnChildrenChanged() {}
  // Brings `restingPlace_` up to date before a transform is read.
  virtual void SettleLayout() const {}
  // The local transform changed: the places in the world of this node and all below it are to be worked out again.
  void Moved() {
    // A stale node has only stale nodes below it, for a node is brought up to date only after its parent.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    for (Node* child : children_) child->Moved();
  }

  // What a subclass adds to the position and multiplies the scale by, so that both stay free for others to tween.
  // A subclass that changes them after its construction calls `Moved()`, unless it is a widget, whose place in the
  // world is never kept.
  Vec2 restingPlace_;
  float restingScale_ = 1;
  bool isWorldLayer_ = false;
  bool isWidget_ = false;

 private:
  friend class NodePool;
  friend class Scene;

  static constexpr std::size_t kUsualComponents = 4;

  static void FinishConstruction(Component& component);

  void RefreshActivity();
  void RefreshWorldTransform() const;
  void ChangeLives(void (Life::*change)());

  Node* parent_;
  std::vector<Node*> children_;  // Owned. A child lists itself as soon as its construction begins.
  std::vector<std::unique_ptr<Component>> components_;
  Handle<NodePool> pool_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine world_;
  // Until it is worked out, and for good below a widget, whose layout may move it at any read.
  mutable bool worldIsStale_ = true;
  bool isActive_ = true;
  bool isActiveInHierarchy_;
};
