/*
 * Turns the comings and goings of units in two trigger areas into a yes or no for the caller. The
 * wide area keeps a running count, while the line raises a flag that outranks chance.
 */
#include "battle/heroes/hero_region_detector.h"

#include "battle/battle_layers.h"
#include "battle/field/field_layout.h"
#include "core/random.h"

HeroRegionDetector::HeroRegionDetector(const RegionLayout& layout) {
  Collider& area = AddArea(layout.center, layout.size);
  area.OnTriggerEnter.Connect(*this, [this] { ++unitsCount_; });
  area.OnTriggerExit.Connect(*this, [this] { --unitsCount_; });

  Collider& line = AddArea(layout.lineCenter, layout.lineSize);
  line.OnTriggerEnter.Connect(*this, [this] { OnForceAreaCrossed(); });
  // Leaving the line withdraws a force that no call has used yet.
  line.OnTriggerExit.Connect(*this, [this] { OnForceAreaLeft(); });
}

Collider& HeroRegionDetector::AddArea(Vec2 center, Vec2 size) {
  return Attach<Collider>(Shape::Box(size, center), Layer::kAreas, Collider::Kind::Area, Layer::kUnits);
}

bool HeroRegionDetector::CanCastSpell(int chance) {
  // The exchange uses up the flag as it reads it. A forced answer skips the random draw, as does
  // an empty area.
  return std::exchange(forceUse_, false) || (unitsCount_ > 0 && Random::Rules().Range(0, 100) < chance);
}
