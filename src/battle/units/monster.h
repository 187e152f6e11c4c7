#pragma once

#include <string_view>

#include "battle/units/wave_unit.h"

class ZombieUnitHandler;
struct MonsterFamily;

// The ordinary unit of a wave. It comes from a pool and belongs to a family, which has a creature for each of the three
// sizes. Cards and heroes can turn it into a mummy, a werewolf or, for a while, a zombie.
class Monster final : public WaveUnit {
 public:
  static constexpr int kSmall = -1;
  static constexpr int kNormal = 0;
  static constexpr int kBig = 1;

  // A family of assets/data/units.json: "forest", "graveyard" or "volcano".
  explicit Monster(std::string_view family = "forest");

  // Prepares one that has just come from its pool.
  void SetWaveData(::Wave& wave, int id, int size);

  using WaveUnit::SetHealth;
  // Sets the maximum too.
  void SetHealth(float newHealth);
  void SetManaBountyMultiplier(float multiplier) { ManaBountyMultiplier = multiplier; }
  void SetTutorialBuff();

  void TransformToMummy(float newHealth);
  // A health of -1 or less keeps the present one.
  void TransformToWarewolf(float newHealth);
  // For that much match time it stands still, cannot be hit, and hurts each unit of its side that walks into it.
  void TransformToZombie(float damage, float duration, const DamageSource& damageSource);
  void TransformToNormalFromZombie();

  float ManaBountyMultiplier = 1;
  bool IsSmall = false;
  bool IsNormal = true;
  bool IsBig = false;

 private:
  void OnLifeEnded() override;

  const MonsterFamily& family_;
  ZombieUnitHandler& zombieHandler_;
};

// Null for a boss.
inline Monster* AsMonster(WaveUnit& unit) { return unit.IsBoss() ? nullptr : static_cast<Monster*>(&unit); }
