#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/particles/particles.h"

// A card swells and turns white over a cell, and comes out of the flash as what the cell now holds.
class CardsMergeAnimation final : public Node {
 public:
  // It flies to the receiving cell first, unless it already stands there.
  void SetData(const Cell& from, Cell& to);
  // The same flash for a card whose level was changed by something else.
  void PlayLevelUpAnimation(Cell& cell, int prevLevel);
  void UpdateLevel(int level) { card_.level.SetLevel(level); }

 private:
  void Prepare(const Cell& cell, int level);
  Routine Merge(Cell* to);
  Routine Flash(Cell* cell);

  Particles& rays_ = Add<Particles>("cells/merge_rays");
  CardFace& card_ = Add<CardFace>();
  Particles& explosion_ = Add<Particles>("common/pop");
};
