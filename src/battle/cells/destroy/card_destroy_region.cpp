#include "battle/cells/destroy/card_destroy_region.h"

#include "battle/field/field_side.h"
#include "battle/game.h"

namespace {

constexpr float kHalfRoadWidth = 0.37f;

bool IsOnStretch(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 nearest = MoveTowards(from, to, std::max(glm::dot(point - from, Normalized(to - from)), 0.0f));
  return glm::distance(point, nearest) <= kHalfRoadWidth;
}

}  // namespace

bool CardDestroyRegion::Contains(const FieldSide& side, Vec2 point) {
  // The equality road is a loop, with the spawn point on the stretch that closes it.
  Vec2 from = Game::IsEqualityMode() ? side.Waypoints().back() : side.SpawnPoint();
  for (const Vec2& to : side.Waypoints()) {
    if (IsOnStretch(point, std::exchange(from, to), to)) return true;
  }
  return false;
}
