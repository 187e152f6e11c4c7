#pragma once

#include <vector>

#include "core/math.h"

struct SideLayout;

// A side's road as the spells' effects follow it, in world units.
struct RoadOutline {
  static constexpr float kWidth = 0.74f;

  RoadOutline(const SideLayout& layout, bool isLoop);

  // Evenly spread along the road, about `spacing` apart.
  std::vector<Vec2> Spots(float spacing) const;

  // The middle of the road with its bends rounded, for a band to lie along.
  std::vector<Vec2> Curve() const;

  // From the portal on.
  std::vector<Vec2> corners;
};
