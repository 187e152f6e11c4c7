#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

// A convex shape in a node's local space.
struct Shape {
  static Shape Circle(float radius, Vec2 center = {});
  static Shape Box(Vec2 size, Vec2 center = {});
  static Shape Polygon(std::vector<Vec2> corners);

  float radius = 0;
  Vec2 center;
  // None for a circle.
  std::vector<Vec2> corners;
};

// Gives its node a shape in the world for as long as it runs. The shape follows the node's transform.
//
// A body is only found. An area also hears of the bodies that overlap it, once a frame: also when it was created,
// enlarged or switched on over them. Switching off either side of an overlap reports the exit.
class Collider : public Component {
 public:
  enum class Kind { Body, Area };

  // Each collider is on one layer, a bit; queries and areas name the layers that they care about.
  using Layers = unsigned;
  static constexpr Layers kAllLayers = ~0u;

  Collider(Shape shape, Layers layer, Kind kind = Kind::Body, Layers sensed = kAllLayers);

  void SetShape(Shape shape);

  Signal<Collider&> OnTriggerEnter;
  Signal<Collider&> OnTriggerStay;
  Signal<Collider&> OnTriggerExit;

  // Who gets the pointer when it is over this shape and no widget blocks it: the host, or one of its components.
  // Of several, the one whose node has the highest sorting order does.
  PointerTarget* pointerTarget = nullptr;
};
