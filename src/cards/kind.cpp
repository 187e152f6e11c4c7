/*
 * Fires the standard shot. The base handler runs even without a target, but the shooting animation
 * and the projectile need one.
 */
#include "cards/kind.h"

#include "battle/projectiles/projectiles_pools_controller.h"

void LauncherCard::OnCardShoot(Cell& cell, GameCardData& gameCard) const {
  Card::OnCardShoot(cell, gameCard);
  const Handle<WaveUnit> target = ChooseTarget(*cell.FieldSide);
  if (!target) return;
  const Vec2 muzzle = cell.PlayDiamondsShootAnimation().WorldPosition();
  ProjectilesPoolsController::Instance->SpawnProjectile(*this, muzzle, cell.ProjectilesParent())
      .SetTarget(cell, *target, true);
}
