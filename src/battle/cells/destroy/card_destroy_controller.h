#pragma once

#include "battle/cells/destroy/card_destroy_balance.h"
#include "core/single.h"
#include "engine/scene/pool.h"

class CardDestroyEffect;
class Cell;

// Sacrifices cards: one that is dropped on its side's road leaves the board and explodes among the units there.
//
// It is a child of the world.
class CardDestroyController final : public Node, public Single<CardDestroyController> {
 public:
  CardDestroyController();

  static bool SystemEnabled() { return Instance->balance.SystemEnabled(); }

  void OnCardDragStarted(Cell& cell);
  // Destroys the card if it is over the road.
  void OnCardDragEnded(Cell& cell);
  // The drag ends without a drop.
  void CancelDrag();
  // For the AI: the card explodes at the front unit of its side.
  void DestroyCard(Cell& cell);

  CardDestroyBalance balance;

 private:
  CardDestroyEffect& SpawnEffect(const Cell& cell);

  Pool<CardDestroyEffect> effectPool_;
  // Of the running drag.
  Handle<CardDestroyEffect> effect_;
};
