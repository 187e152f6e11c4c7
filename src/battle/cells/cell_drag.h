#pragma once

#include "core/signal.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class CardFace;
class Cell;

// The player's hand on a cell: it takes the pointer, carries a copy of the card about, and turns the drop into a merge
// or a swap.
class CellDrag final : public Node, public PointerTarget {
 public:
  explicit CellDrag(Cell& cell);

  void Press(Vec2 pointer);
  void Move(Vec2 pointer);
  void Release(Vec2 pointer);

  // Built when first asked for: the other side's cards are never dragged.
  Node& Copy();
  void RedrawCopy();
  void HideCopy();

  bool TakesPresses() const override { return true; }
  bool TakesDrag(const PointerEvent&) const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // The copy was picked up, or put away.
  Signal<bool> OnLifted;

 private:
  bool CanHold() const;
  bool CanPickUpOrDrop() const;
  void EndDrag();
  void DropOn(Cell& target);
  Cell* CellAt(Vec2 point) const;

  Cell& cell_;
  Node* draggingCard_ = nullptr;
  CardFace* face_ = nullptr;
  Vec2 dragOffset_{};
  Tween lift_;
};
