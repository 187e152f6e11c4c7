#pragma once

#include <array>
#include <memory>

#include "core/single.h"
#include "engine/scene/pool.h"
#include "gamedata/card_type.h"

class Card;
class CardProjectile;

// Keeps one pool of projectiles for each kind of card that has launched any. No shot outlives its match.
class ProjectilesPoolsController : public Component, public Single<ProjectilesPoolsController> {
 public:
  ProjectilesPoolsController();
  ~ProjectilesPoolsController() override;

  // The projectile still has to be armed with `SetTarget`.
  CardProjectile& SpawnProjectile(const Card& definition, Vec2 position, Node& parent);

 private:
  void TakeAllBack();

  std::array<std::unique_ptr<Pool<CardProjectile>>, kCardTypeCount> pools_;
};
