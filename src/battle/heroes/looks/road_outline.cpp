/*
 * Reduces a side's layout to a list of corners and derives from it either separate spots or a
 * smooth line. The constructor puts in the spawn point first, so the list starts out with at least
 * one corner, which Curve relies on.
 */
#include "battle/heroes/looks/road_outline.h"

#include "battle/field/field_layout.h"

namespace {

// How far before a corner its bend begins.
constexpr float kBendReach = 0.5f;
constexpr int kBendSteps = 6;

}  // namespace

RoadOutline::RoadOutline(const SideLayout& layout, bool isLoop) : corners{layout.spawnPoint} {
  corners.insert(corners.end(), layout.waypoints.begin(), layout.waypoints.end());
  if (isLoop) corners.push_back(layout.spawnPoint);
}

std::vector<Vec2> RoadOutline::Spots(float spacing) const {
  std::vector<Vec2> spots;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    // A stretch of 3 units with a spacing of 1.4 gets 2 spots, at 0.75 and 2.25. One shorter than
    // half the spacing gets none.
    const int steps = Truncate(std::round(glm::distance(corners[i - 1], corners[i]) / spacing));
    for (int step = 0; step < steps; ++step) {
      // The half step keeps spots off the corners, so neighbouring stretches don't both put one
      // there.
      spots.push_back(Lerp(corners[i - 1], corners[i], (static_cast<float>(step) + 0.5f) / static_cast<float>(steps)));
    }
  }
  return spots;
}

std::vector<Vec2> RoadOutline::Curve() const {
  std::vector<Vec2> curve{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec2 corner = corners[i];
    const Vec2 entry = MoveTowards(corner, curve.back(), kBendReach);
    const Vec2 exit = MoveTowards(corner, corners[i + 1], kBendReach);
    for (int step = 0; step <= kBendSteps; ++step) {
      const float way = static_cast<float>(step) / kBendSteps;
      // Blending the two blends gives a quadratic curve from entry to exit. It is drawn towards
      // the corner without touching it: halfway, the corner weighs a half and each end a quarter.
      curve.push_back(Lerp(Lerp(entry, corner, way), Lerp(corner, exit, way), way));
    }
  }
  curve.push_back(corners.back());
  return curve;
}
