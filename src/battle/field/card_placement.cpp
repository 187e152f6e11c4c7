/*
 * Looks over one side's board for a swap that improves a card's place, and carries it out with
 * SwapWithCard. The moves share one test of what may be swapped, and each makes one swap at most
 * per call. FindOffTheBorder changes nothing; it yields a cell that can be handed to
 * MoveToTheBorder.
 */
#include "battle/field/card_placement.h"

#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game_card_data.h"
#include "core/random.h"

namespace CardPlacement {
namespace {

// Two cards of one kind would gain nothing from it.
bool IsUsefulSwap(const Cell& cell, const Cell& other) {
  // `cell` must hold a card, since its type is read here without a check; `other` may be empty.
  return !other.IsEmpty() && !other.Holds(cell.Card->Type()) && other.FieldLevel == cell.FieldLevel &&
         other.ColorType() != cell.ColorType();
}

// Swords never give way. A black hole or a dwarf stays only if it stands in a corner; elsewhere it
// may be displaced.
bool GivesWayToSwarm(const FieldSide& side, const Cell& cell) {
  const bool needsItsCorner = cell.Holds(CardType::BLACK_HOLE) || cell.Holds(CardType::DWARF);
  return !cell.Holds(CardType::SWORDS) && !(needsItsCorner && side.IsCellInTheCorner(cell));
}

Cell* FindPlaceInSwarm(const FieldSide& side, const Cell& cell) {
  for (const Cell* other : side.Cells()) {
    if (other == &cell || !other->Holds(CardType::SWARM)) continue;
    // Only cells that share an edge with the other swarm card count, so a diagonal place is passed
    // over.
    for (Cell* place : side.GetNeighbours(*other, /*allowDiagonal=*/false)) {
      if (IsUsefulSwap(cell, *place) && GivesWayToSwarm(side, *place)) return place;
    }
  }
  return nullptr;
}

}  // namespace

Cell* FindOffTheBorder(const FieldSide& side, CardType kind) {
  const auto found = std::ranges::find_if(
      side.Cells(), [&](const Cell* cell) { return cell->Holds(kind) && !side.IsCellOnTheBorder(*cell); });
  return found == side.Cells().end() ? nullptr : *found;
}

bool MoveToTheBorder(const FieldSide& side, Cell& cell) {
  FieldSide::CellList targets;
  std::ranges::copy_if(side.Cells(), std::back_inserter(targets), [&](const Cell* target) {
    return side.IsCellOnTheBorder(*target) && IsUsefulSwap(cell, *target) && !target->Holds(CardType::DWARF) &&
           !target->Holds(CardType::SWORDS);
  });
  if (targets.empty()) return false;
  // The choice among border cells is random, while the other moves take the first fit in board
  // order.
  cell.SwapWithCard(*Random::Rules().Pick(targets));
  return true;
}

bool GatherSwarm(const FieldSide& side) {
  for (Cell* cell : side.Cells()) {
    if (!cell->Holds(CardType::SWARM) || (cell->CardBehaviour() && cell->CardBehaviour()->IsBuffActive())) continue;
    if (Cell* const place = FindPlaceInSwarm(side, *cell)) {
      cell->SwapWithCard(*place);
      // The swap has changed the board, so the search ends here instead of going on with the next
      // cell.
      return true;
    }
  }
  return false;
}

bool MoveDwarfToCorner(const FieldSide& side) {
  for (Cell* cell : side.Cells()) {
    if (!cell->Holds(CardType::DWARF) || side.IsCellInTheCorner(*cell)) continue;
    for (Cell* corner : side.GetCorners()) {
      if (!IsUsefulSwap(*cell, *corner)) continue;
      cell->SwapWithCard(*corner);
      return true;
    }
  }
  return false;
}

}  // namespace CardPlacement
