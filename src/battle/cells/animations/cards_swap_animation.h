#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/particles/particles.h"

// A card in flight from its cell to another, or to a boss.
class CardsSwapAnimation final : public Node {
 public:
  // On landing it wakes the card that the other cell holds by then, and redraws that cell.
  void SetData(const Cell& from, Cell& to);
  // It shrinks away as it arrives, and touches no cell.
  void SetData(const Cell& from, const Node& to);
  void UpdateLevel(int level) { card_.level.SetLevel(level); }

 private:
  void TakeOff(const Cell& from, Vec2 destination);
  Routine Land(Cell* to);

  Particles& trail_ = Add<Particles>("cells/card_trail");
  CardFace& card_ = Add<CardFace>();
};
