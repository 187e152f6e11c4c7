#pragma once

#include "core/math.h"

class FieldSide;

// Where a card can be dropped to destroy it: anywhere on its side's road.
namespace CardDestroyRegion {

bool Contains(const FieldSide& side, Vec2 point);

}  // namespace CardDestroyRegion
