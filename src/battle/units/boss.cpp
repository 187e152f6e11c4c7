/*
 * Holds what the bosses share: health for the wave, the spell timer, and the sounds and particles
 * that end with the boss. `SetWaveData` ties it to a wave, `OnStart` sets the first delay, and
 * `OnUpdate` counts down to the virtual `CastSpell`. A derived boss that overrides these hooks
 * calls the base version too, to keep the timer and the cleanup working.
 */
#include "battle/units/boss.h"

#include "battle/battle_layers.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "gamedata/balance_data.h"
#include "modifiers/buffs/buffs_controller.h"

Boss::Boss(const BossTemplate& kind) : WaveUnit(Kind::Boss), kind_(kind), audioSrc_(Attach<SoundSource>()) {
  Graphic().SetCreature(kind.creature);
}

void Boss::SetWaveData(::Wave& wave) {
  const BalanceData& balance = Game::GameBalance();
  InitComponents();
  // The wave must be set before the health is worked out, because `Side` reads the side from it.
  SetWave(wave);
  Bounty = balance.BossKillEnergyBounty;
  Health = MaxHealth = balance.GetBossHealth(WaveController::WaveNumber, Side().IsPlayerSide());
  RefreshHealthbar();
}

void Boss::OnStart() { currentCooldown_ = kind_._initCastDelay; }

void Boss::OnUpdate() {
  audioSrc_.SetMuted(Game::IsFrozen);
  // A cooldown of zero or less marks a boss that never casts from this timer.
  if (!Game::InputsEnabled || !IsAlive || kind_._cooldown <= 0) return;
  currentCooldown_ -= Time::Delta();
  if (currentCooldown_ < 0) CastSpell();
}

void Boss::CastSpell() {
  // Unless this is reset, the timer stays below zero and the spell is cast again at the next
  // update. The overshoot is dropped: a timer at -0.02 starts again from the full cooldown.
  currentCooldown_ = BuffSystem::BuffsController::GetBossSpellCooldown(Participant(), kind_._cooldown);
}

// A spell that is under way ends with its caster.
void Boss::OnLifeEnded() {
  StopAllRoutines();
  audioSrc_.Stop();
  for (Particles* effect : particles_) effect->Stop();
}

FieldSide& Boss::Side() const { return *Wave->CurrentSide; }

// The list must not be empty. Erasing removes only the pointer, so the returned cell stays valid
// and can't be drawn twice.
Cell& Boss::DrawCell(FieldSide::CellList& cells) {
  const auto drawn = cells.begin() + Random::Rules().Range(0, static_cast<int>(cells.size()));
  Cell& cell = **drawn;
  cells.erase(drawn);
  return cell;
}

void Boss::SetCasting(bool isCasting) {
  Movement.SetCasting(isCasting);
  Graphic().SetCasting(isCasting);
}

void Boss::PlayCastSound() {
  if (Side().IsPlayerSide()) audioSrc_.Play(kind_.sound);
}

Particles& Boss::AddEffect(std::string_view effect) {
  Particles& particles = Add<Particles>(effect);
  particles.SetLocalPosition(Graphic().Center());
  particles_.push_back(&particles);
  return particles;
}

void Boss::AddTrail(std::string_view effect) {
  Particles& trail = AddEffect(effect);
  trail.SetLocalPosition(Graphic().LocalPosition());
  trail.sortingOrder = Depth::kUnits;
  trail.Play();
}
