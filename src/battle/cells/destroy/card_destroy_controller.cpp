/*
 * Runs one blast effect alongside the drag of a card and can turn the release into a sacrifice.
 * Starting a drag takes an effect from the pool and ties it to the dragged copy; ending it either
 * explodes the effect and empties the cell or just cancels it. The AI's way skips the drag and
 * explodes an effect of its own at once.
 */
#include "battle/cells/destroy/card_destroy_controller.h"

#include "battle/cells/cell.h"
#include "battle/cells/destroy/card_destroy_effect.h"
#include "battle/field/field_side.h"
#include "battle/units/wave_unit.h"
#include "core/json.h"
#include "menus/tutorial/tutorial_controller.h"

namespace {

constexpr float kExplosionDuration = 1;

}  // namespace

CardDestroyController::CardDestroyController()
    : balance(LoadAsset<CardDestroyBalance>("card_destroy")), effectPool_(*this) {}

void CardDestroyController::OnCardDragStarted(Cell& cell) {
  CancelDrag();
  if (!balance.SystemEnabled() || cell.IsEmpty()) return;
  effect_ = SpawnEffect(cell);
  effect_->SetTarget(cell.DraggingCardTransf());
}

void CardDestroyController::OnCardDragEnded(Cell& cell) {
  if (!effect_) return;
  // The last move of a quick drag comes in the same frame as the release.
  effect_->Follow();
  if (effect_->IsInUseArea() && !cell.IsEmpty()) {
    if (TutorialController::IsActive) TutorialController::OnCardDestroyed();
    effect_->Explode();
    cell.ResetCell(true);
  }
  CancelDrag();
}

void CardDestroyController::CancelDrag() {
  if (!effect_) return;
  effect_->Cancel();
  // `effect_` is cleared at once, so a second call does nothing, while the node itself stays long
  // enough for an explosion to play out.
  std::exchange(effect_, nullptr)->DestroyAfter(kExplosionDuration);
}

void CardDestroyController::DestroyCard(Cell& cell) {
  if (!balance.SystemEnabled() || cell.IsEmpty()) return;
  CardDestroyEffect& effect = SpawnEffect(cell);
  const WaveUnit* const front = cell.FieldSide->GetFrontUnit();
  // With no unit in front, the blast goes to the spawn point.
  effect.SetPosition(front ? front->WorldPosition() : cell.FieldSide->SpawnPoint());
  effect.Explode();
  cell.ResetCell(true);
  effect.DestroyAfter(kExplosionDuration);
}

CardDestroyEffect& CardDestroyController::SpawnEffect(const Cell& cell) {
  CardDestroyEffect& effect = effectPool_.Spawn({});
  effect.SetFieldSide(*cell.FieldSide);
  effect.SetData(balance.LevelsData(cell.FieldLevel));
  effect.Activate();
  return effect;
}
