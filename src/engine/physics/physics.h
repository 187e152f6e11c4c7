#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/single.h"
#include "engine/physics/broad_phase.h"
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
//
// Colliders are found where this frame's step saw them; one switched on or reshaped since then, where it is now.
class Physics : public Single<Physics> {
 public:
  Physics();
  ~Physics();

  // All hits, nearest first. A shape that the ray starts inside is hit at distance 0.
  static void Raycast(Vec2 origin, Vec2 direction, float length, Collider::Layers layers, std::vector<RayHit>& found);
  static void OverlapCircle(Vec2 center, float radius, Collider::Layers layers, std::vector<Handle<Collider>>& found);
  // Bodies come before areas.
  static void OverlapPoint(Vec2 point, Collider::Layers layers, std::vector<Handle<Collider>>& found);

  // Within one frame, a query of those layers finds nothing new for as long as this stays the same.
  std::uint64_t CountSwitchedOn(Collider::Layers layers = Collider::kAllLayers) const;

  // Follows the nodes' moves and raises the areas' signals.
  void Step();

 private:
  friend class Collider;
  using Presence = Collider::Presence;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkFresh(Collider& collider);
  // The first area that is in contact with that body, or null.
  Collider* AreaTouching(Presence body) const;

  void Place(Collider& collider);
  void PlaceAll();
  void PlaceForQuery();
  void Gather(const PlacedShape& shape, Collider::Layers layers, std::vector<Presence>& found) const;
  // Hands `test` each collider that `look` finds in the grid.
  template <class Look, class Test>
  void Search(Look look, Test& test) const {
    look(grid_, [&](std::size_t id) { test(*inGrid_[id]); });
  }

  // The solid colliders, where they were last placed.
  BroadPhase grid_;
  std::vector<Collider*> inGrid_;  // By id in the grid.
  std::vector<Collider*> colliders_;
  std::vector<Presence> areas_;  // In order.
  // Switched on or reshaped since the step. Each query places them anew, as they are often moved just afterwards.
  std::vector<Collider*> fresh_;
  std::uint64_t lastSerial_ = 0;
  // By layer, the last serial switched on there: a shot fired does not make the units' queries look again.
  std::array<std::uint64_t, std::numeric_limits<Collider::Layers>::digits> lastSerialOn_{};
  std::int64_t placedInFrame_ = -1;

  // Kept for their capacity. The step has its own, because its listeners may make queries.
  std::vector<Presence> dueAreas_;
  std::vector<Presence> sensed_;
  std::vector<Presence> gathered_;
};
