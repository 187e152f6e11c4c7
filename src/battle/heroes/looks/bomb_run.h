#pragma once

#include "engine/scene/node.h"

class Animator;
struct RoadOutline;

// The exploder's bombs: thrown from the tower all along the road, where they swell and go off together.
class BombRun final : public Node {
 public:
  // It starts hidden.
  BombRun(const RoadOutline& road, Vec2 thrownFrom, float fuseSeconds);

  void Play();

 private:
  Animator& animator_;
};
