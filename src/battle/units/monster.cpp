/*
 * Readies a pooled monster for its wave and switches it between its ordinary form and the mummy,
 * werewolf and zombie forms. SetWaveData has to run first, since it binds the wave through which
 * the owner, and so the health, is found. The zombie form is undone by
 * TransformToNormalFromZombie; if the life ends first, OnLifeEnded stops the zombie handler
 * instead.
 */
#include "battle/units/monster.h"

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/unit_templates.h"
#include "battle/units/waypoints_movement.h"
#include "battle/units/zombie_unit_handler.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/balance_data.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"

Monster::Monster(std::string_view family)
    : WaveUnit(Kind::Monster),
      family_(UnitTemplates::Get().Family(family)),
      zombieHandler_(Attach<ZombieUnitHandler>(*this)) {
  Graphic().SetCreature(family_.normal);
}

void Monster::SetWaveData(::Wave& wave, int /*id*/, int size) {
  const BalanceData& balance = Game::GameBalance();
  InitComponents();
  ManaBountyMultiplier = 1;
  // Participant() reads the owner through the wave, so this has to come before the health is
  // worked out.
  SetWave(wave);
  Bounty = balance.MonsterKillEnergyBounty;

  float health = balance.GetMonsterHealth(WaveController::WaveNumber, size, wave.CurrentSide->IsPlayerSide());
  // Buffs act on the balance's figure and the owner's skills on the buffed result, so
  // BaseWaveHealth includes both.
  health = BuffSystem::BuffsController::GetMonsterMaxHealth(Participant(), health);
  BaseWaveHealth = Participant().Skills().GetMonsterHealth(health);

  IsSmall = size == kSmall;
  IsBig = size == kBig;
  IsNormal = !IsSmall && !IsBig;
  if (IsSmall) {
    Graphic().SetCreature(family_.small);
    SetScale(balance.SmallMonsterSizeMultiplier);
  } else if (IsBig) {
    Graphic().SetCreature(family_.big);
    SetScale(balance.BigMonsterSizeMultiplier);
  } else {
    Graphic().SetCreature(family_.normal);
    SetScale(balance.NormalMonsterSizeMultiplier);
  }
  SetHealth(BaseWaveHealth);
}

void Monster::SetHealth(float newHealth) {
  // Raising or lowering the maximum along with it leaves the unit at full health.
  Health = MaxHealth = newHealth;
  RefreshHealthbar();
}

void Monster::SetTutorialBuff() {
  constexpr float kHealthFactor = 100;
  SetHealth(MaxHealth * kHealthFactor);
}

void Monster::TransformToMummy(float newHealth) {
  IsMummy = true;
  SetHealth(newHealth);
  Graphic().TransformToMummy(Movement.TotalMoveDirection);
}

void Monster::TransformToWarewolf(float newHealth) {
  IsWerewolf = true;
  if (newHealth > -1) SetHealth(newHealth);
  Graphic().TransformToWarewolf(Movement.TotalMoveDirection);
}

void Monster::TransformToZombie(float damage, float duration, const DamageSource& damageSource) {
  IsZombie = IsInvulnerable = true;
  IsTargetable = false;
  zombieHandler_.TransformToZombie(damage, duration, damageSource);
  Healthbar().HideHealthbar();
}

void Monster::TransformToNormalFromZombie() {
  IsZombie = false;
  // An invulnerability buff may outlast the zombie form, so the flag falls only if no such buff is
  // running. The buff's routine makes the mirrored check on IsZombie when it ends.
  IsInvulnerable = DebuffHandler().HasInvulnerableBuff();
  IsTargetable = true;
  Healthbar().ShowHealthbar();
}

void Monster::OnLifeEnded() { zombieHandler_.Stop(); }
