#pragma once

#include "engine/scene/node.h"

class Line;
struct RoadOutline;

// The king's decree: a carpet over the road, whose golden arrows race ahead of the units or creep against them.
class RoyalRoad final : public Node {
 public:
  // It starts hidden.
  explicit RoyalRoad(const RoadOutline& road);

  void RollOut(bool isHaste);
  void RollUp();

 private:
  Line& haste_;
  Line& hindrance_;
};
