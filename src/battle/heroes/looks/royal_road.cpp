/*
 * Keeps two carpets on the same road, a fast one and a slow one running the other way, and shows
 * one at a time. Both are laid once, and from then on only visibility and the opacity of the whole
 * node change.
 */
#include "battle/heroes/looks/royal_road.h"

#include "battle/battle_layers.h"
#include "battle/heroes/looks/road_outline.h"
#include "engine/render/line.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kHasteTilesPerSecond = 4;
constexpr float kHindranceTilesPerSecond = 1;
constexpr float kFadeTime = 0.25f;

Line& AddCarpet(Node& parent, float tilesPerSecond) {
  auto& carpet = parent.Add<Line>(RoadOutline::kWidth, "spell_fx/royal_carpet", RoadOutline::kWidth);
  carpet.tilesPerSecond = tilesPerSecond;
  return carpet;
}

}  // namespace

RoyalRoad::RoyalRoad(const RoadOutline& road)
    : haste_(AddCarpet(*this, kHasteTilesPerSecond)), hindrance_(AddCarpet(*this, kHindranceTilesPerSecond)) {
  // Under the queen's ice.
  sortingOrder = Depth::kGround - 2;
  haste_.points = road.Curve();
  // The same points in reverse order make the arrows run back towards the portal.
  hindrance_.points.assign(haste_.points.rbegin(), haste_.points.rend());
  opacity = 0;
}

void RoyalRoad::RollOut(bool isHaste) {
  haste_.visible = isHaste;
  hindrance_.visible = !isHaste;
  // A fade still under way would pull the opacity the other way, so it is stopped first. The new
  // one goes on from the opacity reached.
  Tween::StopAll(*this);
  Tween::Fade(*this, 1, kFadeTime);
}

void RoyalRoad::RollUp() {
  Tween::StopAll(*this);
  Tween::Fade(*this, 0, kFadeTime);
}
