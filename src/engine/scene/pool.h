#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

// The part of `Pool` that does not depend on what is pooled.
class NodePool : public Owner {
 public:
  // Creates objects ahead of need, until that many are idle.
  void Reserve(int count);
  // Gives back every object that is out.
  void TakeAllBack();
  // Destroys the objects that rest in it, which would otherwise stay in the scene, inactive, as long as it. A pool
  // that is about to go calls this; objects that are out then are destroyed as usual when they come back.
  void DestroyIdle();
  int CountInUse() const;

 protected:
  NodePool(Node& home, std::function<Node&(Node& parent)> create);

  Node& SpawnNode(Vec2 worldPosition, Node& parent);
  Node& Home() const { return *home_; }

 private:
  friend class Node;

  struct Member {
    Node* node;
    Life life;  // Tells whether the node still exists: its parent may have been destroyed.
    std::int64_t idleSinceFrame = 0;
  };

  Node& Create(Node& parent);
  Node* TakeIdle();
  void TakeBack(Node& node);

  Handle<Node> home_;
  std::function<Node&(Node& parent)> create_;
  std::vector<Member> members_;
  std::vector<Member> idle_;
};

// Recycles objects of one kind. `Destroy` or `DestroyAfter` gives a spawned object back: its handles go empty and its
// routines and tweens end, but its fields stay as they were, so whoever spawns it sets it up anew. An object is never
// spawned again in the frame in which it came back.
template <class T>
class Pool : public NodePool {
 public:
  // Objects are made under `home` by `home.Add<T>(arguments...)`.
  template <class... Arguments>
  explicit Pool(Node& home, Arguments... arguments)
      : NodePool(home, [arguments...](Node& parent) -> Node& { return parent.Add<T>(arguments...); }) {}

  // Objects are made by a function that adds one to the parent that it is given.
  template <std::invocable<Node&> Factory>
  Pool(Node& home, Factory create) : NodePool(home, std::move(create)) {}

  T& Spawn(Vec2 worldPosition) { return Spawn(worldPosition, Home()); }
  T& Spawn(Vec2 worldPosition, Node& parent) { return static_cast<T&>(SpawnNode(worldPosition, parent)); }
};
