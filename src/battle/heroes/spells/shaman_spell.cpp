/*
 * Adds energy to the participant on the hero's side, cutting the attribute's value to a whole
 * number.
 */
#include "battle/heroes/spells/shaman_spell.h"

#include "battle/field/field_side.h"
#include "battle/heroes/hero_animation.h"
#include "battle/player.h"
#include "gamedata/hero_kinds.h"

void ShamanSpell::Cast() {
  PlayAbilitySound();
  Side().Participant().AddEnergy(Truncate(ValueOf(Definition<ShamanHero>().Mana())));
  Animation().PlayShamanEffect();
}
