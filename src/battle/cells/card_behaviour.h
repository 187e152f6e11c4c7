#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

class Cell;
class WaveUnit;

// What a kind of card does on the field besides shooting. A cell creates one behaviour for each kind that comes to it
// (`Card::AddBehaviour`) and keeps it, so the state belongs to the cell, not to the card. Only the behaviour of the
// card that is on the cell is active and hears these hooks, and it overrides only those that it needs. As a child of
// the cell, it draws in front of the card.
class ICardBehaviour : public Node {
 public:
  // It takes over from another behaviour, or from none. A merge into the same kind keeps the state; a swap does not.
  virtual void ResetData() {}
  // The card's cast flight has landed.
  virtual void OnCardCasted(Cell&) {}
  // An effect, not a cast, put the card here.
  virtual void OnCardSummoned(Cell&) {}
  // The field level rose: right after `OnCardAfterMerge`, or by an instant level-up.
  virtual void OnCardLevelIncreased(Cell&) {}
  // The owner powered this kind up in the hand.
  virtual void OnCardGlobalLevelIncreased(Cell&) {}
  // The opposite side cast a card, which has not landed yet, or merged two cards.
  virtual void OnEnemyCardCasted(Cell& /*enemyCell*/) {}
  virtual void OnEnemyCardsMerged(Cell& /*enemyCell*/) {}
  // Right after the definition's shot, before the next cooldown is worked out.
  virtual void OnCardShoot(Cell&) {}
  // Every frame in which the match runs and takes input, before the cell shoots.
  virtual void OnCardUpdate(Cell&) {}
  // The side's field buffs were recomputed.
  virtual void OnFieldUpdate(Cell&) {}
  // Some card of this side lost field levels.
  virtual void OnAnySelfCardLevelDecreased() {}
  // The cell is about to rise a level, with the old card still in place: the moment for merge effects.
  virtual void OnCardBeforeMerge(Cell&) {}
  // It has risen. This goes to the behaviour of the card that is on the cell now.
  virtual void OnCardAfterMerge(Cell&) {}
  // Before and after two cells exchange their cards, the dragged one first.
  virtual void OnCardBeforeSwap(Cell&) {}
  virtual void OnCardAfterSwap(Cell&) {}
  // The card was dropped on another of its side that `CanUseCardOnOtherCard` accepts; this replaces the merge.
  virtual void OnCardBeingUsedOnOtherCard(Cell&, Cell& /*targetCell*/) {}
  virtual bool CanUseCardOnOtherCard(Cell&, Cell& /*targetCell*/) { return false; }
  // A unit of this side's wave died; in PVE, of either wave.
  virtual void OnUnitDied(WaveUnit&) {}
  virtual void OnGameEnd() {}
  // The card's swap flight has landed.
  virtual void EnableActivity() {}
  // False also comes whenever the cell is emptied, while the card is still there.
  virtual void OnPoisonedStatusChanged(bool /*status*/) {}

  // The kind's own effect on the cooldown. It comes after the neighbours' auras and before the field level.
  virtual float AdjustCooldown(float cooldown) const { return cooldown; }
  // The cell was redrawn with the definition's picture. A kind with several faces sets `Cell::CardSprite` here.
  virtual void UpdateSprite() {}
  // The face that tells the card's state, for a kind that has several; none shows the definition's picture. The
  // animations that carry the card about show it too.
  virtual Picture Face() const { return {}; }

  // A swarm card has enough of its kind around it.
  virtual bool IsBuffActive() const { return false; }
  // Another swarm card of the side has switched its buff on.
  virtual void OnSwarmRoused() {}
};
