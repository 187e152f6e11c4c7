#include "battle/heroes/spells/exploder_spell.h"

#include "battle/field/field_side.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/hero_animation.h"
#include "battle/units/wave_unit.h"
#include "gamedata/hero_kinds.h"
#include "shell/sounds_manager.h"

namespace {

constexpr float kActivitySeconds = 1;

}  // namespace

void ExploderSpell::Cast() {
  Animation().PlayExplosionAnimation();
  const auto& exploder = Definition<ExploderHero>();
  Start(Explode(&exploder, ValueOf(exploder.DamageToBoss())));
  hero_.OnAbilityActivated(kActivitySeconds);
}

// The hero may have been reset by the time the bombs go off, so it is not asked again.
Routine ExploderSpell::Explode(const Hero* exploder, float bossPercent) const {
  co_await Seconds(kFuseSeconds);
  SoundsManager::PlaySFXOneShoot(exploder->AbilitySound());
  for (const Handle<WaveUnit> unit : Side().GetUnitsOrder()) {
    if (!unit) continue;
    const float damage = unit->IsBoss() ? unit->MaxHealth * bossPercent / 100 : WaveUnit::kLethalDamage;
    unit->GetDamage(damage, exploder->DamageSource);
  }
}
