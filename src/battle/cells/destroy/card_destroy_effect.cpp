/*
 * Carries a card's blast from the drag to the damage. While active, each update moves it to its
 * target and compares the road test with the last result, so picture, embers and sound switch only
 * when the edge is crossed. Exploding ends the drag state first, then plays the burst and hurts
 * the units in range. Side and level data must be set before the first update.
 */
#include "battle/cells/destroy/card_destroy_effect.h"

#include "battle/battle_layers.h"
#include "battle/cells/destroy/card_destroy_region.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/unit_queries.h"
#include "battle/units/wave_unit.h"
#include "battle/waves/wave.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "gamedata/damage_source.h"
#include "shell/sounds_manager.h"

namespace {

// The radii for which the pictures are made, in world units.
constexpr float kAreaRadius = 2;
constexpr float kExplosionRadius = 1.2f;
constexpr float kOpeningTime = 0.16f;

}  // namespace

CardDestroyEffect::CardDestroyEffect()
    : aoe_(Add<Sprite>("cells/blast_area", 2 * kAreaRadius)),
      embers_(Add<Particles>("cells/blast_embers")),
      explosion_(Add<Particles>("common/explosion")),
      voice_(Attach<SoundSource>()) {
  sortingOrder = Depth::kEffects;
}

void CardDestroyEffect::SetData(const CardDestroyBalance::LevelData& level) {
  levelData_ = level;
  // A range of 2.4 doubles the particles, which are made for 1.2.
  explosion_.SetLocalScale(level.Range / kExplosionRadius);
  embers_.SetLocalScale(explosion_.LocalScale());
  // Whatever state the effect was in, it starts hidden and silent.
  OnUseAreaExit();
}

void CardDestroyEffect::Follow() {
  if (!isActive_ || !target_) return;
  SetPosition(target_->WorldPosition());
  if (CardDestroyRegion::Contains(*fieldSide_, WorldPosition()) == isInUseArea_) return;
  isInUseArea_ ? OnUseAreaExit() : OnUseAreaEnter();
}

void CardDestroyEffect::OnUseAreaEnter() {
  isInUseArea_ = aoe_.visible = true;
  aoe_.SetLocalScale({});
  opening_ = Tween::Scale(aoe_, levelData_.Range / kAreaRadius, kOpeningTime).With(Ease::OutBack);
  embers_.Play();
  if (fieldSide_->IsPlayerSide()) voice_.PlayLooping(dragSound_);
}

void CardDestroyEffect::OnUseAreaExit() {
  isInUseArea_ = aoe_.visible = false;
  opening_.Stop();
  embers_.Stop();
  voice_.Stop();
}

void CardDestroyEffect::Cancel() {
  target_ = nullptr;
  isActive_ = false;
  OnUseAreaExit();
}

void CardDestroyEffect::Explode() {
  if (!isActive_) return;
  // Ends the activity, so a second call does nothing, and drops the target, so the blast stays
  // where it is.
  Cancel();
  explosion_.Play();
  DamageUnits();
  if (fieldSide_->IsPlayerSide()) SoundsManager::PlaySFXOneShoot(explosionSound_);
}

void CardDestroyEffect::DamageUnits() {
  for (WaveUnit& unit : UnitsInCircle(WorldPosition(), levelData_.Range)) {
    // Outside PVE, only units on this effect's own side are hurt.
    if (!Game::IsPVEMode() && unit.Wave->CurrentSide != fieldSide_) continue;
    const float share = unit.IsBoss() ? levelData_.BossHealthDamage : levelData_.MonsterHealthDamage;
    unit.GetDamage(unit.MaxHealth * share, DamageSource::Default);
  }
}
