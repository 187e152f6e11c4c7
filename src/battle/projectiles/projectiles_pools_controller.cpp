/*
 * Hands out projectiles from pools that are made on first use, one for each kind of card, with a
 * second set for the kinds that shoot two sorts. The start of a match drops the pools of absent
 * kinds and preloads what both decks show. Its end takes every projectile back, so the next start
 * finds them idle.
 */
#include "battle/projectiles/projectiles_pools_controller.h"

#include <bitset>

#include "battle/game.h"
#include "battle/player.h"
#include "battle/projectiles/card_projectile.h"
#include "cards/field_object.h"
#include "gamedata/card.h"

namespace {

void PreloadDecks() {
  for (const Player* participant : {Game::Player, Game::Enemy}) {
    for (const GameCardData& card : participant->Cards) {
      FieldObject::Preload(card.Type());
      if (const auto& look = card.Definition().Projectile()) CardProjectile::Preload(*look);
    }
  }
}

}  // namespace

ProjectilesPoolsController::ProjectilesPoolsController() {
  Game::OnGameStarted.Connect(*this, &ProjectilesPoolsController::DropOtherKindsPools);
  Game::OnGameStarted.Connect(*this, PreloadDecks);
  Game::OnGameEnded.Connect(*this, &ProjectilesPoolsController::TakeAllBack);
}

ProjectilesPoolsController::~ProjectilesPoolsController() = default;

CardProjectile& ProjectilesPoolsController::SpawnProjectile(const Card& definition, Vec2 position, Node& parent) {
  const Factory create = [](const Card& card, Node& home) -> CardProjectile& { return card.AddProjectile(home); };
  return PoolOf(pools_, definition, create, parent).Spawn(position, parent);
}

// Pools are found by kind alone, so a kind can have just one second sort: a different `create`
// passed later has no effect while the pool exists.
CardProjectile& ProjectilesPoolsController::SpawnProjectile(const Card& definition, Factory create, Vec2 position,
                                                            Node& parent) {
  return PoolOf(secondPools_, definition, create, parent).Spawn(position, parent);
}

Pool<CardProjectile>& ProjectilesPoolsController::PoolOf(Pools& pools, const Card& definition, Factory create,
                                                         Node& home) {
  auto& pool = pools.at(static_cast<std::size_t>(definition.Type()));
  if (!pool) {
    // The pool keeps this function beyond the call, and with it a reference to the definition,
    // which must therefore outlive the pool. The definition, factory and home of the first call
    // serve all later ones.
    const auto add = [&definition, create](Node& parent) -> Node& { return create(definition, parent); };
    pool = std::make_unique<Pool<CardProjectile>>(home, add);
  }
  return *pool;
}

void ProjectilesPoolsController::DropOtherKindsPools() {
  // Marks the kinds in either deck; with kinds 2 and 5 in play, only the pools at indices 2 and 5
  // are kept.
  std::bitset<kCardTypeCount> inMatch;
  for (const Player* participant : {Game::Player, Game::Enemy}) {
    for (const GameCardData& card : participant->Cards) inMatch.set(static_cast<std::size_t>(card.Type()));
  }
  for (Pools* pools : {&pools_, &secondPools_}) {
    for (std::size_t kind = 0; kind < pools->size(); ++kind) {
      auto& pool = (*pools)[kind];
      if (!pool || inMatch.test(kind)) continue;
      // The idle projectiles go before the pool that knows them is released.
      pool->DestroyIdle();
      pool.reset();
    }
  }
}

void ProjectilesPoolsController::TakeAllBack() {
  for (const Pools* pools : {&pools_, &secondPools_}) {
    for (const auto& pool : *pools) {
      if (pool) pool->TakeAllBack();
    }
  }
}
