#pragma once

#include "battle/cells/look/card_level.h"
#include "engine/particles/particles.h"

// A blast on a cell, under whose fire the cell is redrawn.
class CardExplosionAnimation final : public Node {
 public:
  void PlayAnimation(Cell& cell) { Start(Explode(&cell)); }
  void UpdateLevel(int level) { level_.SetLevel(level); }

 private:
  Routine Explode(Cell* cell);

  CardLevel& level_ = Add<CardLevel>();
  Particles& effect_ = Add<Particles>("common/explosion");
};
