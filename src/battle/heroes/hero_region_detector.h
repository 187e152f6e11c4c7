#pragma once

#include "engine/scene/node.h"

class Collider;
struct RegionLayout;

// A stretch of road that the AI watches to decide when a spell or a card is worth using. It counts the units inside
// its area, and notices one that steps on its force line, beyond which the AI no longer leaves it to chance.
class HeroRegionDetector final : public Node {
 public:
  // Its parent stands at the world's origin.
  explicit HeroRegionDetector(const RegionLayout& layout);

  // True once after a unit has stepped on the line, and otherwise in `chance` percent of the calls while any is inside.
  bool CanCastSpell(int chance);

 private:
  void OnForceAreaCrossed() { forceUse_ = true; }
  void OnForceAreaLeft() { forceUse_ = false; }
  Collider& AddArea(Vec2 center, Vec2 size);

  int unitsCount_ = 0;
  bool forceUse_ = false;
};
