/*
 * Turns the monsters of one side into werewolves after playing that side's moonrise. In PVP they
 * are the opposite side's and get a new health figure; otherwise they belong to the side where the
 * hero's wave currently is, and they are scared for a time. Without such a side the cast only
 * makes its sound.
 */
#include "battle/heroes/spells/werewolf_spell.h"

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/hero_animation.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/monster.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/waves/wave.h"
#include "gamedata/hero_kinds.h"

namespace {

constexpr float kKeepHealth = -1;
// In percent of the monster's own.
constexpr float kFleeingSpeed = 100;

}  // namespace

void WerewolfSpell::Cast() {
  PlayAbilitySound();
  if (Game::IsPVPMode()) {
    Toughen(*Side().Opposite());
  } else if (const FieldSide* const side = Side().GetWave().CurrentSide) {
    PutToFlight(*side);
  }
}

void WerewolfSpell::Toughen(const FieldSide& side) const {
  side.HeroAnimation().PlayMoonrise();
  const float percent = ValueOf(Definition<WolfHero>().WerewolfHPIncrease());
  for (const Handle<WaveUnit> unit : side.GetWave().Units) {
    Monster* const monster = unit ? AsMonster(*unit) : nullptr;
    // The percentage is taken of BaseWaveHealth: 200 with 50 percent passes 100.
    if (monster) monster->TransformToWarewolf(monster->BaseWaveHealth * percent / 100);
  }
}

void WerewolfSpell::PutToFlight(const FieldSide& side) const {
  side.HeroAnimation().PlayMoonrise();
  const float duration = ValueOf(Definition<WolfHero>().PVEReversMovementDuration());
  for (const Handle<WaveUnit> unit : side.GetUnitsOrder()) {
    Monster* const monster = AsMonster(*unit);
    if (!monster) continue;
    // The negative constant goes where Toughen passes a health amount.
    monster->TransformToWarewolf(kKeepHealth);
    monster->DebuffHandler().SetScare(kFleeingSpeed, duration, /*playSound=*/false);
    // The status gets the same duration as the scare, so the two are set to run equally long.
    monster->Status().SetFearStatus(duration);
  }
}
