/*
 * Freezes the units on the hero's own side for one duration, which the animation and the report to
 * the hero share.
 */
#include "battle/heroes/spells/queen_spell.h"

#include "battle/field/field_side.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"
#include "gamedata/hero_kinds.h"

void QueenSpell::Cast() {
  PlayAbilitySound();
  const float duration = ValueOf(Definition<QueenHero>().FreezeDuration());
  Animation().PlayQueenAnimation(duration);
  for (const Handle<WaveUnit> unit : Side().GetUnitsOrder()) {
    unit->Movement.SetFreeze(duration);
    // SetFreeze acts on movement; this second call goes to the debuff handler, for the same time.
    unit->DebuffHandler().SetSlow(duration, UnitDebuffHandler::kFreezeLookOnly, /*showLook=*/true);
  }
  hero_.OnAbilityActivated(duration);
}
