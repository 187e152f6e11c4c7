#pragma once

#include <vector>

#include "core/handle.h"
#include "engine/input/pointer_target.h"

class Collider;
class Node;
class Widget;

// A pointer target with the node whose life and activity it shares. It is safe to keep.
struct HeldTarget {
  // Null once the node is gone.
  PointerTarget* Get() const { return node ? target : nullptr; }
  // The node is active and, if it is a widget, interactable.
  bool IsListening() const;
  bool operator==(const HeldTarget& other) const { return Get() == other.Get(); }

  Handle<Node> node;
  PointerTarget* target = nullptr;
};

// The targets under a point of the canvas, nearest first: a widget and those above it, or one object of the world.
// Testing again reuses its memory.
class HitTest {
 public:
  void Run(Vec2 point);

  const std::vector<HeldTarget>& Targets() const { return targets_; }
  // The widget that stopped the pointer, or null.
  Widget* Front() const;
  // None when the nearest target that takes presses is not listening: a disabled button swallows its press.
  HeldTarget PressTarget() const;

 private:
  bool Search(Node& node, Vec2 inParent);
  bool Consider(Widget& widget, Vec2 local);
  void SearchWorld(Vec2 point);

  std::vector<HeldTarget> targets_;
  std::vector<Handle<Collider>> colliders_;
  // These two are valid during a run only.
  Widget* found_ = nullptr;
  Node* world_ = nullptr;
};
