#pragma once

#include "battle/battle_layers.h"

// The sorting orders within a cell, back to front. Each holds for the whole board, so what reaches over the edge of a
// cell is not cut off by the next.
namespace CellDepth {

inline constexpr int kTile = Depth::kCells;
inline constexpr int kAuras = Depth::kCells + 10;
inline constexpr int kCard = Depth::kCells + 20;
inline constexpr int kBehaviour = Depth::kCells + 30;
inline constexpr int kCovers = Depth::kCells + 40;
// The diamonds stay countable through any web or spiral.
inline constexpr int kLevel = Depth::kCells + 50;
inline constexpr int kMarks = Depth::kCells + 60;

}  // namespace CellDepth
