#include "battle/projectiles/projectiles_pools_controller.h"

#include "battle/game.h"
#include "battle/projectiles/card_projectile.h"
#include "gamedata/card.h"

ProjectilesPoolsController::ProjectilesPoolsController() {
  Game::OnGameEnded.Connect(*this, &ProjectilesPoolsController::TakeAllBack);
}

ProjectilesPoolsController::~ProjectilesPoolsController() = default;

CardProjectile& ProjectilesPoolsController::SpawnProjectile(const Card& definition, Vec2 position, Node& parent) {
  auto& pool = pools_.at(static_cast<std::size_t>(definition.Type()));
  if (!pool) {
    const auto create = [&definition](Node& home) -> Node& { return definition.AddProjectile(home); };
    pool = std::make_unique<Pool<CardProjectile>>(parent, create);
  }
  return pool->Spawn(position, parent);
}

void ProjectilesPoolsController::TakeAllBack() {
  for (const auto& pool : pools_) {
    if (pool) pool->TakeAllBack();
  }
}
