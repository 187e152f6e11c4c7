#pragma once

#include <array>
#include <memory>

#include "core/single.h"
#include "engine/scene/pool.h"
#include "gamedata/card_type.h"

class Card;
class CardProjectile;

// Keeps one pool of projectiles for each kind of card that has launched any in this match; a match drops the pools of
// the kinds that neither of its decks holds, so that a long session keeps no more than a match needs. No shot outlives
// its match.
class ProjectilesPoolsController : public Component, public Single<ProjectilesPoolsController> {
 public:
  using Factory = CardProjectile& (*)(const Card& definition, Node& parent);

  ProjectilesPoolsController();
  ~ProjectilesPoolsController() override;

  // The projectile still has to be armed with `SetTarget`.
  CardProjectile& SpawnProjectile(const Card& definition, Vec2 position, Node& parent);
  // The same for a kind's second sort of projectile, which `create` makes.
  CardProjectile& SpawnProjectile(const Card& definition, Factory create, Vec2 position, Node& parent);

 private:
  using Pools = std::array<std::unique_ptr<Pool<CardProjectile>>, kCardTypeCount>;

  static Pool<CardProjectile>& PoolOf(Pools& pools, const Card& definition, Factory create, Node& home);
  void DropOtherKindsPools();
  void TakeAllBack();

  Pools pools_;
  Pools secondPools_;
};
