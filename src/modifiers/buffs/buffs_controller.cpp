#include "modifiers/buffs/buffs_controller.h"

namespace BuffSystem {

// TODO(unbuilt): nobody has buffs yet, and none are offered.
float BuffsController::GetCardShotDamage(const Player&, const Cell&, float damage) { return damage; }
float BuffsController::GetCardCriticalDamage(const Player&, float critPercent) { return critPercent; }
float BuffsController::GetCardCooldown(const Player&, float cooldown) { return cooldown; }
float BuffsController::GetBossIncomeDamage(const Player&, float damage) { return damage; }
float BuffsController::GetBossSpellCooldown(const Player&, float cooldown) { return cooldown; }
float BuffsController::GetMonsterMaxHealth(const Player&, float health) { return health; }
float BuffsController::GetUnitMovespeed(const Player&, float speed) { return speed; }
int BuffsController::GetManaForUnit(const Player&, int mana) { return mana; }
int BuffsController::GetMatchCoinsReward(const Player&, int coins) { return coins; }

void BuffsController::OnCardPreShoot(Cell&) {}
void BuffsController::OnMonsterPreSpawn(Player&) {}
void BuffsController::OnMonsterKilled(Player&, Monster&) {}
void BuffsController::OnBossKilled(Player&, Boss&) {}

void BuffsController::ShowChooseWindow() {}
void BuffsController::HideChooseWindow() {}
bool BuffsController::IsChooseWindowOpen() { return false; }

}  // namespace BuffSystem
