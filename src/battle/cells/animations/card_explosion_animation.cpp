/*
 * Shows the cell's level over a blast and redraws the cell 0.1 seconds in.
 */
#include "battle/cells/animations/card_explosion_animation.h"

namespace {

constexpr float kRedrawDelay = 0.1f;
constexpr float kLingerTime = 1;
constexpr float kBlastScale = 0.75f;

}  // namespace

Routine CardExplosionAnimation::Explode(Cell* cell) {
  UpdateLevel(cell->FieldLevel);
  effect_.SetLocalScale(Vec2(kBlastScale));
  effect_.Play();
  co_await Seconds(kRedrawDelay);
  cell->UpdateUI();
  // The cell's own mark takes over.
  UpdateLevel(Cell::kEmptyLevel);
  // The level is already cleared, so only the particles linger.
  DestroyAfter(kLingerTime);
}
