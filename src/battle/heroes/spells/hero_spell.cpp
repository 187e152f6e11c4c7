/*
 * Gives a hero the spell component that fits its type, and gives each spell short ways to its
 * owner's data, side, animation and sound. AttachTo picks one concrete class by hero.Type and
 * hands it the hero, which the spell then holds as hero_. The helpers go through hero_ on each
 * call and store nothing, so they follow whatever the hero holds at that moment.
 */
#include "battle/heroes/spells/hero_spell.h"

#include <stdexcept>

#include "battle/heroes/game_hero.h"
#include "battle/heroes/spells/bandit_spell.h"
#include "battle/heroes/spells/berserk_spell.h"
#include "battle/heroes/spells/druid_spell.h"
#include "battle/heroes/spells/exploder_spell.h"
#include "battle/heroes/spells/genie_spell.h"
#include "battle/heroes/spells/king_spell.h"
#include "battle/heroes/spells/queen_spell.h"
#include "battle/heroes/spells/shaman_spell.h"
#include "battle/heroes/spells/viking_spell.h"
#include "battle/heroes/spells/werewolf_spell.h"
#include "shell/sounds_manager.h"

HeroSpell& HeroSpell::AttachTo(GameHero& hero) {
  switch (hero.Type) {
    case HeroType::QUEEN: return hero.Attach<QueenSpell>(hero);
    case HeroType::KING: return hero.Attach<KingSpell>(hero);
    case HeroType::EXPLODER: return hero.Attach<ExploderSpell>(hero);
    case HeroType::DRUID: return hero.Attach<DruidSpell>(hero);
    case HeroType::WEREWOLF: return hero.Attach<WerewolfSpell>(hero);
    case HeroType::BERSERK: return hero.Attach<BerserkSpell>(hero);
    case HeroType::VIKING: return hero.Attach<VikingSpell>(hero);
    case HeroType::SHAMAN: return hero.Attach<ShamanSpell>(hero);
    case HeroType::BANDIT: return hero.Attach<BanditSpell>(hero);
    case HeroType::GENIE: return hero.Attach<GenieSpell>(hero);
  }
  // Reached only when Type holds a value that no case names. A new kind of hero therefore needs
  // its own case above.
  throw std::logic_error("A hero of an unknown kind");
}

// CurrentHero is dereferenced unchecked, so it must be set before a spell reads an attribute or
// plays its sound.
const HeroData& HeroSpell::Data() const { return *hero_.CurrentHero; }

FieldSide& HeroSpell::Side() const { return hero_.Side(); }

HeroAnimation& HeroSpell::Animation() const { return hero_.Animation(); }

void HeroSpell::PlayAbilitySound() const { SoundsManager::PlaySFXOneShoot(Data().Hero.AbilitySound()); }
