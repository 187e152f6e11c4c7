#pragma once

#include "battle/battle_layers.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/wave_unit.h"

// Each unit has a slice of the sorting orders to itself: its figure at the back, then its effects, then its bar. Its
// bar and its status icon take the same slice of the bars' band, above the whole field.
namespace UnitDepth {

inline constexpr int StartDepth = 15;
inline constexpr int DepthStep = 20;
inline constexpr int kCanvasOffset = 4;

// For the unit at that place of its road's order, counted from the back.
inline int At(int place) { return place * DepthStep + StartDepth; }

// The same place of the unit's slice in the bars' band.
inline int InBarsBand(int order) { return order - Depth::kUnits + Depth::kUnitBars; }

inline void SetDepth(WaveUnit& unit, int depth) {
  unit.sortingOrder = Depth::kUnits + depth;
  unit.Healthbar().SetOrder(InBarsBand(Depth::kUnits + depth + kCanvasOffset));
}

}  // namespace UnitDepth
