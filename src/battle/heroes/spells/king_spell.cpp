/*
 * Plays the king's sound and animation, then puts timed effects on whole waves, chosen by game
 * mode. One duration, read once at the hero's level, drives the animation, the effects on the
 * units and the report to the hero. The percentages are passed on as the definition gives them,
 * without ValueOf.
 */
#include "battle/heroes/spells/king_spell.h"

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/hero_kinds.h"

void KingSpell::Cast() {
  PlayAbilitySound();
  const float duration = ValueOf(Definition<KingHero>().Duration());
  Animation().PlayHasteAnimation(duration);
  if (Game::IsPVPMode()) {
    Hasten(Side().Opposite()->GetWave(), duration);
  } else {
    Wither(WaveController::Instance->EnemyWave, duration);
    Wither(WaveController::Instance->PlayerWave, duration);
  }
  hero_.OnAbilityActivated(duration);
}

void KingSpell::Hasten(const Wave& wave, float duration) const {
  for (const Handle<WaveUnit> unit : wave.Units) {
    if (!unit) continue;
    unit->Movement.SetSpeedIncrease(Definition<KingHero>().EnemyUnitsHastePercent(), duration);
    unit->DebuffHandler().SetHaste(duration);
  }
}

void KingSpell::Wither(const Wave& wave, float duration) const {
  const auto& king = Definition<KingHero>();
  // The drain's first tick can kill, which takes the unit off the wave's list.
  const std::vector<Handle<WaveUnit>> units = wave.Units;
  for (const Handle<WaveUnit> unit : units) {
    // The copied list can still name a unit that has gone since the copy was made, so each handle
    // is tested just before use.
    if (!unit) continue;
    // The slow comes before the drain, because the drain may kill the unit at once; nothing
    // touches the unit after it.
    unit->DebuffHandler().SetSlow(duration, king.EnemyUnitsPVESlowPercent(), /*showLook=*/false);
    unit->DebuffHandler().SetLifeDrain(king.EnemyUnitsPVEDamagePercent(), duration, king.DamageSource);
  }
}
