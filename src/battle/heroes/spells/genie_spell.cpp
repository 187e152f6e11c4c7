/*
 * Looks up the value behind the hero's chosen wish and writes it to the matching field, leaving
 * the other two as they are.
 */
#include "battle/heroes/spells/genie_spell.h"

#include "battle/heroes/hero_animation.h"
#include "gamedata/hero_kinds.h"

const Hero::Attribute& GenieSpell::AttributeOf(const HeroData& data, GameHero::Wish wish) {
  const auto& genie = static_cast<const GenieHero&>(data.Hero);
  // The order here must match that of the amplifiers in Cast, since the wish indexes both. The
  // cast above is unchecked.
  return *std::array{&genie.AttackSpeedAmplify(), &genie.DamageAmplify(), &genie.UnitsSlowValue()}.at(wish);
}

void GenieSpell::Cast() {
  PlayAbilitySound();
  const GameHero::Wish wish = hero_.ChosenWish();
  const std::array amplifiers{&hero_.GenieCardsAttackSpeedAmplify, &hero_.GenieCardsDamageAmplify,
                              &hero_.GenieUnitsSlowValue};
  *amplifiers.at(wish) = ValueOf(AttributeOf(Data(), wish));
  // One duration serves all wishes, so a new cast overwrites it for those still running.
  hero_.GenieDuration = ValueOf(Definition<GenieHero>().Duration());
  Animation().PlayGenieAnimation(hero_.GenieDuration);
}
