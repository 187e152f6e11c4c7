#pragma once

#include "core/signal.h"
#include "engine/scene/node.h"

class Animator;
struct RoadOutline;

// The queen's ice: a sheet over the road, with crystals that shoot up from her tower back to the portal.
class IceRoad final : public Node {
 public:
  // It starts hidden. `onMelted` is called when the last of the ice has gone.
  IceRoad(const RoadOutline& road, Action onMelted);

  void Freeze();
  void Melt();

 private:
  Animator& animator_;
};
