/*
 * Runs a unit's timed effects as routines that show a look, wait and take it away again, while
 * some also change speed, tint, invulnerability or health. Slow and poison share the figure's one
 * colour, and invulnerability shares its flag with the zombie form, so each checks on the other
 * before resetting what they share. Die stops routines midway, so it also hides their looks.
 */
#include "battle/units/unit_debuff_handler.h"

#include "battle/units/look/unit_effects_look.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"
#include "core/time.h"
#include "shell/sounds_manager.h"

namespace {

using Effect = UnitEffectsLook::Effect;

constexpr float kFreezeLookDelay = 0.2f;
constexpr float kDrainInterval = 0.5f;
constexpr float kPoisonStep = 0.1f;
constexpr float kPoisonInterval = 1;

constexpr Color kFreezeColor = Color::Hex(0x9adcff);
constexpr Color kPoisonColor = Color::Hex(0xa6ff70);

// If a restart cuts this short, the last line never runs: the look stays on, and the routine that
// takes over removes it.
Routine ShowFor(UnitEffectsLook* look, Effect effect, float duration) {
  look->Show(effect, true);
  co_await Seconds(duration);
  look->Show(effect, false);
}

}  // namespace

UnitDebuffHandler::UnitDebuffHandler(WaveUnit& unit) : unit_(unit), look_(unit.Add<UnitEffectsLook>(unit)) {}

void UnitDebuffHandler::SetSlow(float duration, float percent, bool showLook) {
  // A stopped routine never reaches its own EndSlow, so the old speed loss, look and tint are
  // taken back here before the next slow begins.
  if (slowDebuff_.IsRunning()) EndSlow();
  slowDebuff_.Stop();
  if (unit_.IsAlive) Restart(slowDebuff_, Slow(duration, percent, showLook));
}

Routine UnitDebuffHandler::Slow(float duration, float percent, bool showLook) {
  if (percent == kFreezeLookOnly) {
    co_await Seconds(kFreezeLookDelay);
  } else {
    if (showLook) UnitFeedback::Instance->Play(UnitFeedback::Burst::Freeze, unit_);
    // The percentage becomes an amount of speed: 30 percent of a Speed of 2 is 0.6.
    unit_.Movement.SetSpeedDecrease(percent * unit_.Movement.Speed / 100);
  }
  if (showLook && !unit_.IsBoss()) {
    look_.Show(percent == kFreezeLookOnly ? Effect::IceBlock : Effect::Frost, true);
    unit_.Graphic().color = kFreezeColor;
  }
  co_await Seconds(duration);
  EndSlow();
}

void UnitDebuffHandler::EndSlow() {
  unit_.Movement.SetSpeedDecrease(0);
  look_.Show(Effect::Frost, false);
  look_.Show(Effect::IceBlock, false);
  // While poison runs the colour is left alone, and Poison turns the figure white at its end if no
  // slow look is left.
  if (!poisonDebuff_.IsRunning()) unit_.Graphic().color = Color::White();
}

void UnitDebuffHandler::SetHaste(float duration) { Restart(hasteDebuff_, ShowFor(&look_, Effect::Haste, duration)); }

void UnitDebuffHandler::SetNet(float duration) {
  if (!unit_.IsAlive) return;
  LastNetDebuff = Time::Now();
  Restart(netDebuff_, ShowFor(&look_, Effect::Net, duration));
  unit_.Movement.SetFreeze(duration);
}

void UnitDebuffHandler::SetInvulnerable(float duration) {
  if (unit_.IsAlive) Restart(invulnerableBuff_, Invulnerable(duration));
}

Routine UnitDebuffHandler::Invulnerable(float duration) {
  unit_.IsInvulnerable = true;
  co_await ShowFor(&look_, Effect::Invulnerable, duration);
  unit_.IsInvulnerable = unit_.IsZombie;
}

bool UnitDebuffHandler::Frighten(float duration, bool playSound) {
  // On false the callers leave the speed alone, and no fear time is recorded.
  if (unit_.IsBoss() || !unit_.IsAlive) return false;
  LastFearDebuff = Time::Now();
  if (playSound) SoundsManager::PlayFearSound();
  Restart(fearDebuff_, ShowFor(&look_, Effect::Fear, duration));
  return true;
}

void UnitDebuffHandler::SetFearHaste(float percent, float duration, bool playSound) {
  if (Frighten(duration, playSound)) unit_.Movement.SetSpeedIncrease(percent, duration);
}

void UnitDebuffHandler::SetFearSlow(float percent, float duration, bool playSound) {
  if (Frighten(duration, playSound)) unit_.Movement.SetSpeedDecreasePercent(percent, duration);
}

void UnitDebuffHandler::SetScare(float speedMultiplier, float duration, bool playSound) {
  if (Frighten(duration, playSound)) unit_.Movement.SetScareMultiplier(speedMultiplier, duration);
}

void UnitDebuffHandler::SetLifeDrain(float percentPerSecond, float duration, const DamageSource& damageSource) {
  Restart(lifeDrainDebuff_, LifeDrain(percentPerSecond, duration, damageSource));
}

// The source is taken by value because the routine outlives the call that started it, and a
// reference could dangle by a later tick.
Routine UnitDebuffHandler::LifeDrain(float percentPerSecond, float duration, DamageSource damageSource) {
  look_.Show(Effect::Drain, true);
  // t starts one interval in: a duration of 2 ticks at 0, 0.5 and 1 seconds, and one of 0.5 or
  // less does not tick.
  for (float t = kDrainInterval; t < duration; t += kDrainInterval) {
    // At 10 percent per second, a maximum of 200 gives a hit of 10 per tick.
    unit_.GetDamage(unit_.MaxHealth * percentPerSecond / 100 * kDrainInterval, damageSource);
    co_await Seconds(kDrainInterval);
  }
  look_.Show(Effect::Drain, false);
}

void UnitDebuffHandler::SetPoison(float duration, float damagePerTick, const DamageSource& damageSource) {
  if (unit_.IsAlive) Restart(poisonDebuff_, Poison(duration, damagePerTick, damageSource));
}

Routine UnitDebuffHandler::Poison(float duration, float damagePerTick, DamageSource damageSource) {
  UnitFeedback::Instance->Play(UnitFeedback::Burst::Poison, unit_);
  look_.Show(Effect::Poison, true);
  if (!unit_.IsBoss()) unit_.Graphic().color = kPoisonColor;

  float countdown = 0;
  for (float elapsed = 0; elapsed < duration; elapsed += kPoisonStep) {
    countdown -= kPoisonStep;
    // The first step takes the countdown to -0.1, which deals the first tick at once; it is then
    // set to 1 and falls by 0.1 a step.
    if (countdown < 0) {
      unit_.GetDamage(damagePerTick, damageSource);
      countdown = kPoisonInterval;
    }
    co_await Seconds(kPoisonStep);
  }

  look_.Show(Effect::Poison, false);
  if (!look_.IsShown(Effect::Frost) && !look_.IsShown(Effect::IceBlock)) unit_.Graphic().color = Color::White();
}

void UnitDebuffHandler::WarDeamonInstaKill(bool playSound) {
  if (playSound) SoundsManager::PlayWarDeamonSound();
  if (unit_.IsAlive) Restart(instaKilling_, InstaKill());
}

Routine UnitDebuffHandler::InstaKill() {
  co_await ShowFor(&look_, Effect::Scythe, UnitEffectsLook::kScytheSwingTime);
  unit_.InstaKill();
}

void UnitDebuffHandler::OnSpawn() { look_.Clear(); }

void UnitDebuffHandler::Die() {
  LastFearDebuff = LastNetDebuff = kLongAgo;
  // This may be reached from inside one of these routines, as when a poison tick kills: GetDamage
  // leads here through CheckHealth and KillUnit.
  StopAllRoutines();
  look_.HideAll();
}

void UnitDebuffHandler::SetSortingOrder(int order) { look_.sortingOrder = order; }
