/*
 * Freezes cells by touch instead of by a timed spell. The collider's enter and exit events both
 * lead to `SetFrozen`, and the sprite only shows the ring, turning once in eight seconds. On death
 * the collider is turned off and the side is thawed.
 */
#include "battle/units/bosses/boss_icy.h"

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "core/time.h"
#include "engine/audio/audio.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kRingDegreesPerSecond = 45;
constexpr float kRingGrowTime = 0.5f;
constexpr float kRingFadeTime = 0.75f;

}  // namespace

BossIcy::BossIcy(const BossTemplate& kind)
    : Boss(kind),
      iceCircle_(Add<Sprite>("units/ice_ring", 2 * kRingRadius)),
      iceCollider_(Attach<Collider>(Shape::Circle(kRingRadius), Layer::kAreas, Collider::Kind::Area, Layer::kCells)) {
  iceCircle_.sortingOrder = Depth::kUnits;
  // The ring starts with no size and is grown in `OnStart`.
  iceCircle_.SetLocalScale({});
  iceCollider_.OnTriggerEnter.Connect(*this, [this](Collider& touched) { SetFrozen(touched, true); });
  iceCollider_.OnTriggerExit.Connect(*this, [this](Collider& touched) { SetFrozen(touched, false); });
  AddEffect("units/snowfall").Play();
}

void BossIcy::OnStart() {
  Boss::OnStart();
  Tween::Scale(iceCircle_, 1, kRingGrowTime).With(Ease::OutBack);
  if (IsAlive && Side().IsPlayerSide()) audioSrc_.PlayLooping(kind_.sound);
}

void BossIcy::OnUpdate() {
  Boss::OnUpdate();
  iceCircle_.SetLocalRotation(iceCircle_.LocalRotation() + kRingDegreesPerSecond * Time::Delta());
}

void BossIcy::SetFrozen(const Collider& touched, bool isFrozen) const {
  // Only cells of the boss's own side are compared, so touching anything else has no effect.
  for (Cell* cell : Side().Cells()) {
    if (cell == &touched.Host()) cell->SetFrozen(isFrozen, /*isSilent=*/false);
  }
}

void BossIcy::OnLifeEnded() {
  Boss::OnLifeEnded();
  // Turned off before the thaw, so that a new touch can't freeze a cell again.
  iceCollider_.SetEnabled(false);
  for (Cell* cell : Side().Cells()) cell->SetFrozen(false, /*isSilent=*/false);
  Tween::Alpha(iceCircle_, 0, kRingFadeTime);
}
