#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/particles/particles.h"

// A summoned card grows out of a magic circle on its cell.
class CardCallAnimation final : public Node {
 public:
  void SetData(Cell& cell);
  void UpdateLevel(int level) { card_.level.SetLevel(level); }

 private:
  Routine Play(Cell* cell);

  Particles& circle_ = Add<Particles>("cells/call_circle");
  CardFace& card_ = Add<CardFace>();
  Particles& motes_ = Add<Particles>("cells/call_motes");
};
