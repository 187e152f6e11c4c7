#pragma once

#include <array>

#include "gamedata/card_type.h"

class Cell;
class FieldSide;

// The swaps by which the AI brings cards to the cells where they work best. Like the player, it can swap only two
// cards of one field level on cells of different colours. Each move tells whether it found such a swap.
namespace CardPlacement {

// These work only beside the road.
inline constexpr std::array kBorderKinds{CardType::SWORDS, CardType::BLACK_HOLE};

// The first cell away from the road that holds the kind, or null.
Cell* FindOffTheBorder(const FieldSide& side, CardType kind);
bool MoveToTheBorder(const FieldSide& side, Cell& cell);
// Brings one swarm card that is not yet roused next to another.
bool GatherSwarm(const FieldSide& side);
bool MoveDwarfToCorner(const FieldSide& side);

}  // namespace CardPlacement
