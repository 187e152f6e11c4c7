/*
 * Flies a shot from a cell to a unit and shows its streak, trail and hit effect. `SetTarget` has
 * to come first, since the flight and the hit read the cell, the card and the target that it
 * stores. From then on each update calls `Fly` until the shot arrives or is lost. Arrival clears
 * `isAlive_`, and the same update then only keeps the node on the unit until the delayed
 * destruction. `Value` and `Hit` are there for derived kinds, which deal the damage.
 */
#include "battle/projectiles/card_projectile.h"

#include <stdexcept>

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/deck_manager.h"
#include "battle/game.h"
#include "battle/game_card_data.h"
#include "battle/units/wave_unit.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "shell/sounds_manager.h"

namespace {

// In sizes of the projectile's picture.
constexpr Vec2 kStreakSize(3.2f, 0.62f);
constexpr float kStreakAlpha = 0.75f;

const ProjectileTemplate& ProjectileOf(const Card& definition) {
  const auto& projectile = definition.Projectile();
  if (!projectile) throw std::invalid_argument("a card without a projectile cannot shoot");
  return *projectile;
}

}  // namespace

CardProjectile::CardProjectile(const Card& definition) : CardProjectile(definition, ProjectileOf(definition)) {}

// Both arguments are kept as references, so the definition and its template must outlive the
// projectile.
CardProjectile::CardProjectile(const Card& definition, const ProjectileTemplate& look)
    : definition_(definition), look_(look), body_(Add()) {
  sortingOrder = Depth::kProjectiles;

  // The body points to the right, and the pictures are drawn pointing up.
  streak_ = &body_.Add<Sprite>("fx/streak", kStreakSize * look.size);
  // The pivot at the right end puts the streak's head on the body's centre, so scaling it in x
  // makes the tail grow backwards.
  streak_->pivot.x = 1;
  streak_->color = look.color.WithAlpha(kStreakAlpha);
  body_.Add<Sprite>(look.picture, look.size).SetLocalRotation(90);

  if (!look.trail.empty()) trail_ = &Add<Particles>(look.trail);
  if (!look.impact.empty()) explosionAnimation_ = &Add<Particles>(look.impact);
}

// Repeats the pictures and sizes of the constructor, so a change to one belongs in the other too.
void CardProjectile::Preload(const ProjectileTemplate& look) {
  RasterCache::Preload(look.picture, WorldLayer::ToCanvas(Vec2(look.size)));
  RasterCache::Preload("fx/streak", WorldLayer::ToCanvas(kStreakSize * look.size));
  for (const std::string& effect : {look.trail, look.impact}) {
    if (!effect.empty()) Particles::Preload(effect);
  }
}

void CardProjectile::SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) {
  isAlive_ = true;
  target = unit;
  cell = &source;
  card = source.Card;
  fieldLevel = source.FieldLevel;
  critChance = source.GetCardCritChance();

  flown_ = 0;
  // Everything left over from an earlier flight is reset from here on: the streak starts with no
  // length, and the old effects are cleared before the trail plays again.
  streak_->SetLocalScale({0, streak_->LocalScale().y});
  body_.SetLocalRotation(AngleOf(unit.ProjectilesTarget() - WorldPosition()));
  // A shot without its sprite still flies and arrives; only the body and the trail stay hidden.
  body_.opacity = enableSprite ? 1 : 0;
  HideImpact();
  if (trail_) trail_->Clear();
  if (trail_ && enableSprite) trail_->Play();
}

void CardProjectile::OnTargetAchieved() {
  isAlive_ = false;
  body_.opacity = 0;
  if (IsLocalPlayers()) SoundsManager::PlayMonsterHitSound();
  if (trail_) trail_->Stop();
  if (explosionAnimation_) explosionAnimation_->Play();
  DestroyAfter(look_._despawnDelay);
}

void CardProjectile::HideImpact() {
  if (explosionAnimation_) explosionAnimation_->Clear();
}

float CardProjectile::Value(int attributeId) const { return card->GetAttributeGameValue(attributeId); }

void CardProjectile::Hit(WaveUnit& unit, float damage) const {
  // The crit chance is the one stored at launch, whereas `GetCrit` is asked for the cell at the
  // moment of the hit.
  unit.GetDamage(damage, definition_.DamageSource, DeckManager::GetCrit(*cell), critChance, cell);
}

bool CardProjectile::IsLocalPlayers() const { return cell->IsLocalPlayers(); }

void CardProjectile::OnUpdate() {
  if (isAlive_) {
    Fly();
  } else if (target) {
    SetWorldPosition(target->ProjectilesTarget());  // The hit effect stays on the unit.
  }
}

// A freeze does not stop the flight, but a shot that arrives during one is lost.
void CardProjectile::Fly() {
  if (!target || !target->IsAlive) return Destroy();
  const Vec2 here = WorldPosition();
  const Vec2 aim = target->ProjectilesTarget();
  const float step = look_._moveSpeed * Time::Delta();
  const Vec2 next = MoveTowards(here, aim, step);
  SetWorldPosition(next);
  flown_ += step;
  // The streak is as long as the way flown until it reaches full size. For a template size of 50
  // it is 160 long, so after 40 units the scale is 0.25.
  streak_->SetLocalScale({Clamp01(flown_ / streak_->size.x), streak_->LocalScale().y});

  // The exact comparison relies on `MoveTowards` returning `aim` itself once the step covers the
  // rest of the way.
  if (next != aim) {
    body_.SetLocalRotation(AngleOf(aim - here));
  } else if (Game::InputsEnabled && !Game::IsFrozen) {
    OnTargetAchieved();
  } else {
    Destroy();
  }
}
