#include "battle/heroes/looks/road_outline.h"

#include "battle/field/field_layout.h"

RoadOutline::RoadOutline(const SideLayout& layout, bool isLoop) : corners{layout.spawnPoint} {
  corners.insert(corners.end(), layout.waypoints.begin(), layout.waypoints.end());
  if (isLoop) corners.push_back(layout.spawnPoint);
}

std::vector<Vec2> RoadOutline::Spots(float spacing) const {
  std::vector<Vec2> spots;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const int steps = Truncate(std::round(glm::distance(corners[i - 1], corners[i]) / spacing));
    for (int step = 0; step < steps; ++step) {
      spots.push_back(Lerp(corners[i - 1], corners[i], (static_cast<float>(step) + 0.5f) / static_cast<float>(steps)));
    }
  }
  return spots;
}
