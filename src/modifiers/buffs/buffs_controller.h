#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

class Boss;
class Cell;
class Monster;
class Player;

namespace BuffSystem {

// The buffs of a rogue-like run: it offers a choice after each boss, and passes the battle's numbers through the
// buffs that were picked. For a participant without buffs every query returns its input.
class BuffsController final : public Component, public Single<BuffsController> {
 public:
  static float GetCardShotDamage(const Player& player, const Cell& cell, float damage);
  static float GetCardCriticalDamage(const Player& player, float critPercent);
  static float GetCardCooldown(const Player& player, float cooldown);
  static float GetBossIncomeDamage(const Player& player, float damage);
  static float GetBossSpellCooldown(const Player& player, float cooldown);
  static float GetMonsterMaxHealth(const Player& player, float health);
  static float GetUnitMovespeed(const Player& player, float speed);
  static int GetManaForUnit(const Player& player, int mana);
  static int GetMatchCoinsReward(const Player& player, int coins);

  static void OnCardPreShoot(Cell& cell);
  static void OnMonsterPreSpawn(Player& player);
  static void OnMonsterKilled(Player& player, Monster& monster);
  // For the local player it also opens the choice.
  static void OnBossKilled(Player& player, Boss& boss);

  // The match is paused while the choice is open.
  static void ShowChooseWindow();
  static void HideChooseWindow();
  static bool IsChooseWindowOpen();
};

}  // namespace BuffSystem
