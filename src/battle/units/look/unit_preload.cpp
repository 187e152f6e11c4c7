/*
 * Asks the raster cache for the pictures and characters that units draw, at the widths they are
 * drawn with, and preloads the particle effects of bosses' powers. PreloadUnitPictures makes one
 * pass over creatures, one over boss powers and one over bars, icons and numbers, then calls on
 * UnitEffectsLook. The widths come from the constants of the classes that draw, so a size changed
 * there carries over to here.
 */
#include "battle/units/look/unit_preload.h"

#include "battle/game.h"
#include "battle/units/bosses/boss_icy.h"
#include "battle/units/bosses/boss_more_less.h"
#include "battle/units/look/damage_effect.h"
#include "battle/units/look/mana_gain.h"
#include "battle/units/look/unit_effects_look.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/look/unit_status.h"
#include "battle/units/unit_templates.h"
#include "engine/particles/particles.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "gamedata/balance_data.h"

namespace {

// The width is in world units and the height keeps the picture's proportions: 200 by 100 at width
// 0.5 becomes 0.5 by 0.25, then canvas units. The picture's own width is the divisor, so it must
// not be zero.
void Preload(Picture picture, float width, const Paint& paint = {}) {
  RasterCache::Preload(picture, WorldLayer::ToCanvas(picture.Size() * (width / picture.Size().x)), paint);
}

void PreloadCreatures() {
  const UnitTemplates& templates = UnitTemplates::Get();
  const BalanceData& balance = Game::GameBalance();
  // UnitGraphic draws a figure with a flash when it is hit and at full flash while it dies, hence
  // the paint.
  const auto preload = [](const Creature& creature, float width) { Preload(creature.picture, width, {.flash = 1}); };
  for (const auto& [name, family] : templates.families) {
    preload(family.small, UnitGraphic::kMonsterWidth * balance.SmallMonsterSizeMultiplier);
    preload(family.normal, UnitGraphic::kMonsterWidth * balance.NormalMonsterSizeMultiplier);
    preload(family.big, UnitGraphic::kMonsterWidth * balance.BigMonsterSizeMultiplier);
  }
  for (const Creature* shape : {&templates.mummy, &templates.werewolf, &templates.zombie}) {
    preload(*shape, UnitGraphic::kShapeWidth);
  }
  for (const BossTemplate& boss : templates.bosses) preload(boss.creature, UnitGraphic::kBossWidth);
  // One shadow serves all, taken at the wider of the two default widths.
  Preload("fx/shadow", UnitGraphic::kBossWidth);
}

void PreloadBossPowers() {
  // The picture spans the whole ring, so its width is twice the radius.
  Preload("units/ice_ring", 2 * BossIcy::kRingRadius);
  for (const char* orb : {"units/orb_more", "units/orb_less"}) Preload(orb, BossMoreLess::kOrbWidth);
  for (const char* effect : {"units/snowfall", "units/magic_trail", "units/slime_trail", "units/gather",
                             "units/more_less", "units/belch", "units/juggle", "units/trick"}) {
    Particles::Preload(effect);
  }
}

void PreloadBarsAndNumbers() {
  for (const char* part : {"units/bar_track", "units/bar_lost", "units/bar_fill"}) {
    Preload(part, UnitHealth::kMonsterBar.x);
  }
  for (const char* part : {"units/boss_bar_track", "units/boss_bar_lost", "units/boss_bar_fill"}) {
    Preload(part, UnitHealth::kBossBar.x);
  }
  for (const char* icon : {"units/status_fire", "units/status_fear", "units/status_teleport"}) {
    Preload(icon, UnitStatus::kIconWidth);
  }
  Preload("icons/mana", ManaGain::kIconWidth);
  for (const TextStyle& style : {UnitHealth::kMonsterText, UnitHealth::kBossText, DamageEffect::kText,
                                 DamageEffect::kCriticalText, ManaGain::kText}) {
    // Health figures are made of digits, a grouping dot and a suffix, as in "55K" or "1.234M".
    RasterCache::Preload("0123456789+.KM", style);
  }
}

}  // namespace

void PreloadUnitPictures() {
  PreloadCreatures();
  PreloadBossPowers();
  PreloadBarsAndNumbers();
  UnitEffectsLook::Preload();
}
