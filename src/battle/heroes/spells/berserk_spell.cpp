/*
 * Sets the damage bonus on the hero, then hands one and the same duration to the animation and to
 * the hero's ability, so that the two run for equally long.
 */
#include "battle/heroes/spells/berserk_spell.h"

#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "gamedata/hero_kinds.h"

void BerserkSpell::Cast() {
  PlayAbilitySound();
  const auto& berserk = Definition<BerserkHero>();
  const float duration = ValueOf(berserk.Duration());
  hero_.CardsDamageAmplify = ValueOf(berserk.DamageAmplify());
  Animation().PlayBerserkAnimation(duration);
  hero_.OnAbilityActivated(duration);
}
