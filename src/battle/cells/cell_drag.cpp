/*
 * Lets the player move a card by dragging a copy of it, while the card itself stays in its cell
 * until the drop. Pointer events are turned into world points and handed to the cell. A press
 * shows the copy, a move shifts it, and a release hides it before it tries a merge, or else a
 * swap, with the cell under the pointer. `OnLifted` reports true on a press and false when the
 * copy is hidden.
 */
#include "battle/cells/cell_drag.h"

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/cells/look/card_face.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/ui/in_game_ui_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/world_layer.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/theme.h"

namespace {

constexpr float kLiftedScale = 1.18f;
constexpr float kLiftTime = 0.12f;
constexpr Vec2 kShadowOffset{0.03f, 0.1f};
constexpr float kShadowAlpha = 0.4f;

Vec2 InWorld(const PointerEvent& event) { return WorldLayer::FromCanvas(event.position); }

}  // namespace

CellDrag::CellDrag(Cell& cell) : cell_(cell) {
  cell.Attach<Collider>(Shape::Box(Vec2(Cell::kSize)), Layer::kCells).pointerTarget = this;
}

// `Move` asks only this, so a copy that is already up goes on following the pointer while the
// match is frozen. Picking up and dropping ask for more.
bool CellDrag::CanHold() const {
  return cell_.IsLocalPlayers() && !cell_.IsEmpty() && Game::InputsEnabled && TutorialController::CanMergeCards &&
         !InGameUIController::WindowOpened;
}

// The tutorial freezes the match while it waits for the player's first merge.
bool CellDrag::CanPickUpOrDrop() const { return CanHold() && (!Game::IsFrozen || TutorialController::IsActive); }

void CellDrag::Press(Vec2 pointer) {
  if (!CanPickUpOrDrop()) return;
  Node& copy = Copy();
  copy.SetActive(true);
  copy.SetLocalPosition({});
  // Measured with the copy back on the cell's centre, so that the card does not jump to the
  // pointer. A press 0.2 right of the centre gives -0.2, which `Move` adds to each new point.
  dragOffset_ = copy.WorldPosition() - pointer;
  // The copy has to be active by now, because `RedrawCopy` skips a hidden one.
  RedrawCopy();

  // After a quick second press the former tween may still be running, and it would go on changing
  // the scale that is set next.
  lift_.Stop();
  copy.SetLocalScale(Vec2(1));
  lift_ = Tween::Scale(copy, kLiftedScale, kLiftTime).With(Ease::OutBack);
  OnLifted.Raise(true);
  Game::GameField->OnCardDragStart(cell_);
}

void CellDrag::Move(Vec2 pointer) {
  if (CanHold()) Copy().SetWorldPosition(pointer + dragOffset_);
}

void CellDrag::Release(Vec2 pointer) {
  if (!cell_.IsLocalPlayers()) return;
  // This comes before the check, so that the copy is hidden and the field hears of the end even if
  // inputs went off during the drag.
  EndDrag();
  if (!CanPickUpOrDrop()) return;
  Copy().SetLocalPosition({});
  if (Cell* const target = CellAt(pointer)) DropOn(*target);
}

void CellDrag::EndDrag() {
  HideCopy();
  Game::GameField->OnCardDragEnd(cell_);
}

void CellDrag::DropOn(Cell& target) {
  // A merge goes before a swap when both are possible.
  if (cell_.CanMergeWithCell(target)) {
    cell_.MergeWithCell(target, false);
    if (TutorialController::IsActive) TutorialController::OnCardsMerged();
  } else if (cell_.CanSwapWithCell(target) && (!TutorialController::IsActive || TutorialController::CanSwapCards)) {
    cell_.SwapWithCard(target);
  }
}

Cell* CellDrag::CellAt(Vec2 point) const {
  for (const FieldSide* side : {cell_.FieldSide, cell_.EnemyFieldSide}) {
    if (!side) continue;
    for (Cell* const cell : side->Cells()) {
      // A cell of 0.96 catches points up to 0.48 from its centre on either axis. The own side is
      // searched first, and a missing opposite side is skipped.
      if (Rect::Around(cell->WorldPosition(), Vec2(Cell::kSize)).Contains(point)) return cell;
    }
  }
  return nullptr;
}

// Built on first use and then kept. It starts hidden, and `Press` is what shows it.
Node& CellDrag::Copy() {
  if (draggingCard_) return *draggingCard_;
  draggingCard_ = &Add();
  draggingCard_->SetActive(false);
  draggingCard_->sortingOrder = Depth::kDraggedCard;
  Sprite& shadow = draggingCard_->Add<Sprite>("cells/card_shape", CardFace::kPlateSize, kShadowOffset);
  shadow.color = Theme::kDim.WithAlpha(kShadowAlpha);
  face_ = &draggingCard_->Add<CardFace>();
  return *draggingCard_;
}

void CellDrag::RedrawCopy() {
  if (!draggingCard_ || !draggingCard_->IsActive()) return;
  face_->Show(cell_);
  face_->picture.picture = cell_.CardSprite().picture;  // Some kinds have several faces.
}

// `SetCard` and `ResetCell` call this too, so a card that is replaced or lost in mid-drag ends its
// lift. The check on activity keeps `OnLifted` from reporting false for a copy that is not up.
void CellDrag::HideCopy() {
  if (!draggingCard_ || !draggingCard_->IsActive()) return;
  draggingCard_->SetActive(false);
  OnLifted.Raise(false);
}

void CellDrag::OnPointerDown(const PointerEvent& event) { cell_.OnMouseDown(InWorld(event)); }

void CellDrag::OnDrag(const PointerEvent& event) { cell_.OnMouseDrag(InWorld(event)); }

void CellDrag::OnPointerUp(const PointerEvent& event) {
  if (!event.isCancelled) return cell_.OnMouseUp(InWorld(event));
  if (!cell_.IsLocalPlayers()) return;
  // Nobody let go of the card, so it goes back wherever it was held.
  CardDestroyController::Instance->CancelDrag();
  EndDrag();
}
