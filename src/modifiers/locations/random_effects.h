#pragma once

#include <map>

#include "core/single.h"
#include "modifiers/locations/aim_effect.h"
#include "modifiers/locations/location_data.h"

// Holds the strike of each location, and the one that the Or-Or card casts. It is a child of the world.
class RandomEffects final : public Node, public Single<RandomEffects> {
 public:
  RandomEffects();

  static Location::AimEffect& Of(Location::StrikeKind kind) { return *Instance->effects_.at(kind); }
  static Location::AimEffect& OrOr() { return Of(Location::StrikeKind::OrOr); }

 private:
  std::map<Location::StrikeKind, Location::AimEffect*> effects_;
};
