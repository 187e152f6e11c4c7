/*
 * Adds the health at once and then plays the healing animation.
 */
#include "battle/heroes/spells/druid_spell.h"

#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "gamedata/hero_kinds.h"

namespace {

// The healing doesn't depend on this time, which is only passed on as the ability's duration.
constexpr float kActivitySeconds = 1;

}  // namespace

void DruidSpell::Cast() {
  PlayAbilitySound();
  hero_.PlusHealth(Definition<DruidHero>().HealAmount());
  Animation().PlayHealAnimation();
  hero_.OnAbilityActivated(kActivitySeconds);
}
