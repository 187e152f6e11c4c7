/*
 * Carries a unit from spawn to death. InitComponents clears the last life and Activate opens the
 * unit to hits; GetDamage passes a hit through ModifyHit, then CheckHealth either refreshes the
 * bar or calls Die. Die and HitCrystal both go through KillUnit, which shuts the components down,
 * and then tell the wave, but only Die reports a kill to buffs and quests. Participant, and
 * whatever uses it, needs SetWave first.
 */
#include "battle/units/wave_unit.h"

#include <algorithm>

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "battle/units/boss.h"
#include "battle/units/hit_modifiers.h"
#include "battle/units/look/unit_depth.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/monster.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "gamedata/balance_data.h"
#include "gamedata/player_data.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"
#include "progression/quests/player_quests.h"

namespace {

constexpr float kMonsterRadius = 0.28f;
constexpr float kBossRadius = 0.4f;

float SpeedBonusPercent(const BalanceData& balance, int unitSize) {
  switch (unitSize) {
    case Monster::kSmall: return balance.SmallMonstersMovespeedBonusPercent;
    case Monster::kNormal: return balance.NormalMonstersMovespeedBonusPercent;
    case Monster::kBig: return balance.BigMonstersMovespeedBonusPercent;
    default: return 0;
  }
}

}  // namespace

// isBoss_ is declared before col_, so it is already set when the collider's radius is chosen from
// it.
WaveUnit::WaveUnit(Kind kind)
    : Movement(Attach<WaypointsMovement>(*this)),
      isBoss_(kind == Kind::Boss),
      col_(Attach<Collider>(Shape::Circle(isBoss_ ? kBossRadius : kMonsterRadius), Layer::kUnits)),
      graphic_(Add<UnitGraphic>(*this)),
      debuffHandler_(Attach<UnitDebuffHandler>(*this)),
      health_(Add<UnitHealth>(*this)),
      status_(Add<UnitStatus>(*this)) {}

WaveUnit& WaveUnit::Of(const Collider& collider) { return static_cast<WaveUnit&>(collider.Host()); }

Player& WaveUnit::Participant() const { return *Wave->Player; }

Vec2 WaveUnit::SpritePosition() const { return WorldPosition() + graphic_.Center(); }

void WaveUnit::InitComponents() {
  // Until Activate is called the unit takes no hits, because GetDamage and InstaKill ignore it
  // while IsAlive is false.
  IsAlive = IsMummy = IsWerewolf = IsInvulnerable = IsZombie = false;
  IsTargetable = true;
  col_.SetEnabled(true);
  debuffHandler_.OnSpawn();
  status_.HideStatus();
  SetSortingOrder(UnitDepth::StartDepth);
}

void WaveUnit::StartMovement(FieldSide& side, int unitSize, int moveDelayMs) {
  const BalanceData& balance = Game::GameBalance();
  float speed = balance.UnitMovespeed;
  if (!side.IsPlayerSide()) speed *= BalanceData::EnemyUnitMovespeedMultiplier;
  // The size bonus is taken from the base speed, not from the multiplied one: base 2, multiplier
  // 1.5 and a bonus of 10 percent give 3.2, not 3.3.
  speed += balance.UnitMovespeed * SpeedBonusPercent(balance, unitSize) / 100;
  Movement.StartMovement(speed, side, moveDelayMs, /*cycledMovement=*/Game::IsEqualityMode());
}

void WaveUnit::ShiftToPreviousWaypoint() { Movement.ShiftToPreviousWaypoint(); }

void WaveUnit::SetScale(float multiplier) { graphic_.SetMultipliedScale(multiplier); }

void WaveUnit::SetSortingOrder(int order) {
  UnitDepth::SetDepth(*this, order);
  const int above = Depth::kUnits + order + 1;
  debuffHandler_.SetSortingOrder(above);
  status_.SetSortingOrder(above);
}

void WaveUnit::GetDamage(float damage, const DamageSource& damageSource, float critPercent, float critChance,
                         Cell* cellSource) {
  if (damage == 0 || !IsAlive || IsInvulnerable) return;
  // Compared before ModifyHit, so that no modifier can change the value; 2 to the 31st is exact as
  // a float, which lets == match it.
  if (damage == kLethalDamage) return InstaKill();

  const Hit hit = ModifyHit(*this, damage, critPercent, critChance, cellSource);
  if (hit.damage >= 0) {
    // The bar is left to CheckHealth below, which refreshes it only if the unit survives.
    SetHealth(Health - hit.damage, /*updateHelathbar=*/false);
    graphic_.Flinch();
  } else {
    Heal(hit.damage, hit.healsOverMaximum);
  }
  health_.CreateDamageEffect(hit.damage, damageSource, hit.isCritical);
  CheckHealth();
  // The unit was alive on entry, so a false IsAlive means that it died during this hit.
  if (hit.isCritical && !IsAlive) Participant().Skills().GiveManaForKillingMonsterWithCrit();
}

void WaveUnit::InstaKill() {
  if (!IsAlive || IsInvulnerable) return;
  Health = 0;
  CheckHealth();
}

void WaveUnit::Heal(float plusHealth, bool updateMaxHealth) {
  const float healed = Health + std::abs(plusHealth);
  // The maximum rises before SetHealth clamps to it: 90 of 100 healed by 30 gives 120 of 120 with
  // updateMaxHealth, and 100 of 100 without.
  if (updateMaxHealth) MaxHealth = std::max(MaxHealth, healed);
  SetHealth(healed, /*updateHelathbar=*/true);
}

void WaveUnit::SetHealth(float newHealth, bool updateHelathbar) {
  Health = std::max(std::min(newHealth, MaxHealth), 0.0f);
  if (updateHelathbar) RefreshHealthbar();
}

void WaveUnit::CheckHealth() {
  if (Health <= 0) {
    Die();
  } else {
    RefreshHealthbar();
  }
}

void WaveUnit::RefreshHealthbar() { health_.UpdateHealthbar(Health, MaxHealth); }

void WaveUnit::Die() {
  // After the first Die or HitCrystal the flag is down, so the wave is not told of the same death
  // twice.
  if (!IsAlive) return;
  OnDeath(/*hitCrystal=*/false);
  Wave->UnitDied(*this);
}

void WaveUnit::HitCrystal() {
  if (!IsAlive) return;
  OnDeath(/*hitCrystal=*/true);
  Wave->UnitHitCrystal(*this);
}

void WaveUnit::OnDeath(bool hitCrystal) {
  KillUnit();
  if (!hitCrystal) ReportKill();
}

void WaveUnit::KillUnit() {
  if (!CurrentLife().IsAlive()) return;
  // The invulnerability routine is stopped below before it can clear its flag, so the flag is
  // cleared here.
  IsAlive = IsInvulnerable = false;
  col_.SetEnabled(false);
  Movement.StopMovement();
  graphic_.Death();
  debuffHandler_.Die();
  status_.OnDeath();
  OnLifeEnded();
}

void WaveUnit::ReportKill() {
  using BuffSystem::BuffsController;
  Player& participant = Participant();
  if (Monster* monster = AsMonster(*this)) {
    if (Game::IsRogueLikeMode()) BuffsController::OnMonsterKilled(participant, *monster);
    if (participant.IsLocal() && !Game::IsTestGame) PlayerData::Quests->OnMonsterKilled(*monster);
    return;
  }
  // AsMonster gave null, so this is a boss and the cast holds.
  if (Game::IsRogueLikeMode()) BuffsController::OnBossKilled(participant, static_cast<Boss&>(*this));
  if (participant.IsLocal() && !Game::IsTestGame) {
    PlayerData::Quests->OnBossKilled();
    PlayerData::Equality->OnBossKilled();
  }
}
