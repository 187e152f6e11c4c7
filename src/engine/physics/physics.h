#pragma once

#include <vector>

#include "core/single.h"
#include "engine/physics/collider.h"

struct RayHit {
  Handle<Collider> collider;
  Vec2 point;
  float distance = 0;
};

// Answers where the world's colliders are, in world units. Nothing here moves anything.
//
// A query replaces the contents of `found`, so that a caller who keeps the list allocates nothing. The order of the
// results depends only on the course of the game. They are handles because acting on one may end another.
class Physics : public Single<Physics> {
 public:
  // All hits, nearest first. A shape that the ray starts inside is hit at distance 0.
  static void Raycast(Vec2 origin, Vec2 direction, float length, Collider::Layers layers, std::vector<RayHit>& found);
  static void OverlapCircle(Vec2 center, float radius, Collider::Layers layers, std::vector<Handle<Collider>>& found);
  // Bodies come before areas.
  static void OverlapPoint(Vec2 point, Collider::Layers layers, std::vector<Handle<Collider>>& found);

  // Follows the nodes' moves and raises the areas' signals.
  void Step();
};
