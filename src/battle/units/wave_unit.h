#pragma once

#include "engine/scene/node.h"

class Cell;
class Collider;
class FieldSide;
class Player;
class UnitDebuffHandler;
class UnitGraphic;
class UnitHealth;
class UnitStatus;
class Wave;
class WaypointsMovement;
struct DamageSource;

// Whatever walks along a side's road and can be shot: a monster or a boss. Every hit, from any card, spell or effect,
// comes in through `GetDamage`. Its position is its place on the middle of the road.
//
// It is alive from the moment it appears until it dies or leaks, and stays in the scene a little longer to show that.
class WaveUnit : public Node {
 public:
  // A hit of exactly this much destroys the unit, past every modifier.
  static constexpr float kLethalDamage = 2147483648.0f;

  // The unit behind a collider that is known to be on the units' layer.
  static WaveUnit& Of(const Collider& collider);

  bool IsBoss() const { return isBoss_; }
  // The owner of the side on which it walks, whose skills and buffs apply to it.
  Player& Participant() const;
  // In world units: the middle of its figure, which is also where shots aim.
  Vec2 SpritePosition() const;
  Vec2 ProjectilesTarget() const { return SpritePosition(); }

  UnitDebuffHandler& DebuffHandler() const { return debuffHandler_; }
  UnitGraphic& Graphic() const { return graphic_; }
  UnitHealth& Healthbar() const { return health_; }
  UnitStatus& Status() const { return status_; }

  // Both critical values are percentages. A hit that its modifiers turn negative heals.
  void GetDamage(float damage, const DamageSource& damageSource, float critPercent, float critChance, Cell* cellSource);
  // A hit that comes from no card and is never critical.
  void GetDamage(float damage, const DamageSource& damageSource) { GetDamage(damage, damageSource, 100, 0, nullptr); }
  // Neither of these two touches an invulnerable or a dead unit.
  void InstaKill();
  void GetLethalDamage(const DamageSource&, Cell*) { InstaKill(); }
  void Heal(float plusHealth, bool updateMaxHealth);
  // Does not kill, even at 0.
  void SetHealth(float newHealth, bool updateHelathbar);
  void CheckHealth();

  // The size is -1 for a small monster, 0 for a normal and 1 for a big one; any other gets no bonus to its speed.
  void StartMovement(FieldSide& side, int unitSize, int moveDelayMs);
  void ShiftToPreviousWaypoint();
  void Activate() { IsAlive = true; }
  void SetWave(::Wave& wave) { Wave = &wave; }
  void SetScale(float multiplier);
  void SetSortingOrder(int order);

  void Die();
  // It has reached the end of the road.
  void HitCrystal();
  // At the end of a match: it dies to the eye, and nobody is paid or told.
  void KillUnit();
  void DestroyUnit() { Destroy(); }

  float Health = 0;
  float MaxHealth = 0;
  // A monster's health as it was spawned.
  float BaseWaveHealth = 0;
  // The mana for killing it, before any bonus.
  int Bounty = 0;
  bool IsAlive = false;
  bool IsMummy = false;
  bool IsWerewolf = false;
  bool IsZombie = false;
  bool IsInvulnerable = false;
  bool IsTargetable = true;
  ::Wave* Wave = nullptr;
  WaypointsMovement& Movement;

 protected:
  enum class Kind { Monster, Boss };

  explicit WaveUnit(Kind kind);

  // Forgets the unit's last life.
  void InitComponents();
  void RefreshHealthbar();
  // Its life is over, whichever way: a kind ends here whatever it has going.
  virtual void OnLifeEnded() {}

 private:
  void OnDeath(bool hitCrystal);
  void ReportKill();

  bool isBoss_;
  Collider& col_;
  UnitGraphic& graphic_;
  UnitDebuffHandler& debuffHandler_;
  UnitHealth& health_;
  UnitStatus& status_;
};
