#pragma once

#include "engine/scene/component.h"
#include "gamedata/damage_source.h"

class UnitEffectsLook;
class WaveUnit;

// Runs the timed effects that cards and spells put on a unit. Each kind has one slot, so a new effect replaces the
// running one of its kind, while different kinds run side by side. Their seconds pass even while the match is frozen,
// and all of them end with the unit's life.
class UnitDebuffHandler final : public Component {
 public:
  // As a slow's percentage: the unit only looks frozen, and the caller holds it by its movement.
  static constexpr float kFreezeLookOnly = 666;
  static constexpr float kLongAgo = -100;

  explicit UnitDebuffHandler(WaveUnit& unit);

  void SetSlow(float duration, float percent, bool showLook);
  // Only the look: the caller sets the speed on the movement.
  void SetHaste(float duration);
  void SetNet(float duration);
  void SetInvulnerable(float duration);
  bool HasInvulnerableBuff() const { return invulnerableBuff_.IsRunning(); }

  // Bosses know no fear.
  void SetFearHaste(float percent, float duration, bool playSound);
  void SetFearSlow(float percent, float duration, bool playSound);
  void SetScare(float speedMultiplier, float duration, bool playSound);

  // A percentage of the maximum health, in ticks half a second apart. The first comes at once, and can kill.
  void SetLifeDrain(float percentPerSecond, float duration, const DamageSource& damageSource);
  // A tick every second, the first at once.
  void SetPoison(float duration, float damagePerTick, const DamageSource& damageSource);
  // A scythe swings, and kills half a second later.
  void WarDeamonInstaKill(bool playSound);

  void OnSpawn();
  void Die();
  void SetSortingOrder(int order);
  UnitEffectsLook& Look() const { return look_; }

  // By `Time::Now`; the cards grant a unit some immunity after each.
  double LastFearDebuff = kLongAgo;
  double LastNetDebuff = kLongAgo;

 private:
  bool Frighten(float duration, bool playSound);
  void EndSlow();

  Routine Slow(float duration, float percent, bool showLook);
  Routine Invulnerable(float duration);
  Routine LifeDrain(float percentPerSecond, float duration, DamageSource damageSource);
  Routine Poison(float duration, float damagePerTick, DamageSource damageSource);
  Routine InstaKill();

  WaveUnit& unit_;
  UnitEffectsLook& look_;
  RoutineHandle poisonDebuff_, slowDebuff_, netDebuff_, hasteDebuff_, fearDebuff_, lifeDrainDebuff_, instaKilling_,
      invulnerableBuff_;
};
