/*
 * Strikes a random card on each side, or a given one, and either destroys it or changes its level.
 * Strike settles the result at once in the cell but holds back the redraw, and a pooled animation
 * shows it later: marker, flight, explosion. The rules therefore run ahead of the picture for as
 * long as the animation lasts. The pooled nodes read their settings from the data that the effect
 * owns.
 */
#include "modifiers/locations/aim_effect.h"

#include "battle/battle_layers.h"
#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "core/random.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/tween.h"
#include "engine/utilities/preload.h"
#include "shell/sounds_manager.h"

namespace Location {

// The marker on a struck card, and the projectile that then flies to it.
class AimEffectAnimation final : public Node {
 public:
  explicit AimEffectAnimation(const AimEffectData* data)
      : data_(*data),
        marker_(Add<Sprite>("field/aim", kMarkerWidth)),
        projectile_(Add()),
        trail_(projectile_.Add<Particles>(data_.trail)),
        missile_(projectile_.Add<Sprite>(data_.projectile, kMissileWidth)) {
    sortingOrder = Depth::kEffects;
    marker_.color = data_.color;
  }

  // `previousLevel` is 0 when the card was destroyed.
  Routine PlayAnimation(Vec2 start, Cell* target, int previousLevel) {
    missile_.visible = false;
    ShowMarker();
    co_await Seconds(data_.appearDuration);

    SoundsManager::PlaySFXOneShoot(data_.shootSfx);
    projectile_.SetWorldPosition(start);
    // The node sits on the target, so the negated local position points from the missile to the
    // card. It can be read only after the projectile has been put at its start.
    missile_.SetLocalRotation(AngleOf(-projectile_.LocalPosition()) + 90);
    missile_.visible = true;
    trail_.Play();
    // The local origin is the target, hence the empty destination.
    co_await Tween::Move(projectile_, {}, data_.flyDuration).With(Ease::Linear);

    SoundsManager::PlaySFXOneShoot(data_.cardLevelChangeSfx);
    marker_.visible = missile_.visible = false;
    trail_.Stop();
    ImpactOnCard(*target, previousLevel);
    // The node outlives the hit for a while, so that trail particles already in the air can fade.
    DestroyAfter(data_.postFlightTimeout);
  }

 private:
  static constexpr float kMarkerWidth = 1.15f;
  static constexpr float kMissileWidth = 0.7f;

  void ShowMarker() {
    SoundsManager::PlaySFXOneShoot(data_.appearSfx);
    marker_.visible = true;
    marker_.SetLocalScale(Vec2(2));
    // One assignment serves both: the marker starts transparent and with no rotation.
    marker_.SetLocalRotation(marker_.opacity = 0);
    Tween::Scale(marker_, 1, data_.appearDuration / 2).With(Ease::OutBack);
    Tween::Fade(marker_, 1, data_.appearDuration / 4);
    // Turns through both phases. With 0.4 s to appear and 0.6 s to fly, the fade ends at 0.1 s,
    // the scaling at 0.2 s and the turn at 1 s, on impact.
    Tween::Rotate(marker_, 180, data_.appearDuration + data_.flyDuration);
  }

  // The explosion is what redraws the cell.
  static void ImpactOnCard(Cell& cell, int previousLevel) {
    AnimationsController::Instance->CardExplosion(cell);
    // The cell may have been emptied during the flight, and then there is no card left to show a
    // new level on.
    if (previousLevel > 0 && !cell.IsEmpty()) AnimationsController::Instance->CardLevelUp(cell, previousLevel);
  }

  // Members are initialised in this order: the data comes first because the others read it, and
  // the projectile before the trail and missile that are added to it.
  const AimEffectData& data_;
  Sprite& marker_;
  Node& projectile_;
  Particles& trail_;
  Sprite& missile_;
};

void AimEffectData::Validate() const {
  Require(cooldown >= 1, "cooldown must be at least 1");
  // Called for the lookup alone, while the data is being checked; the result is not used.
  ParticleEffect::Named(trail);
}

AimEffect::AimEffect(AimEffectData data) : data_(std::move(data)), aims_(*this, &data_) {
  Game::OnGameStarted.Connect(*this, [this] {
    // One cast strikes at most one card on each of the two sides.
    aims_.Reserve(2);
    PreloadLooks(*this, WorldLayer::kPixelsPerUnit);
  });
  // Aims still in flight are taken back, so none goes on to touch a cell after the match.
  Game::OnGameEnded.Connect(*this, [this] { aims_.TakeAllBack(); });
}

void AimEffect::Cast() {
  CastOnSide(*Game::GameField->PlayerSide, data_.player);
  if (Game::GameField->EnemySide) CastOnSide(*Game::GameField->EnemySide, data_.opponent);
}

void AimEffect::CastOnSpecificCard(const Cell& origin, Cell& target, int potentialLevel, float levelChance,
                                   float destroyChance) {
  Strike(origin.WorldPosition(), target, {potentialLevel, levelChance, destroyChance});
}

void AimEffect::CastOnSide(const FieldSide& side, const AimEffectData::Odds& odds) {
  const FieldSide::CellList cells = side.GetCellsWithCards();
  if (cells.empty()) return;
  // The shot comes from across the field, or from the side's own spawn point when it has no
  // opposite.
  const FieldSide& from = side.Opposite() ? *side.Opposite() : side;
  Strike(from.SpawnPoint(), *Random::Rules().Pick(cells), odds);
}

void AimEffect::Strike(Vec2 start, Cell& target, const AimEffectData::Odds& odds) {
  // The two chances are weights and need not add up to 1: 3 for a level and 1 for destruction
  // destroy one card in four. A destroy chance of 0 never destroys, even when both are 0.
  const bool destroys = odds.destroyChance > Random::Rules().Range(0.0f, odds.levelUpChance + odds.destroyChance);
  // Read before the cell changes, as the animation needs the old level.
  const int previousLevel = destroys ? 0 : target.FieldLevel;
  if (destroys) {
    target.ResetCell(/*updateUI=*/false);
  } else {
    target.SetFieldLevel(odds.levelUpValue, /*updateUI=*/false);
  }
  AimEffectAnimation& aim = aims_.Spawn(target.WorldPosition());
  aim.Start(aim.PlayAnimation(start, &target, previousLevel));
}

}  // namespace Location
