#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/particles/particles.h"

class GameCardData;

// A cast card on its way to its cell, face down. The cell reveals it when it lands.
class CardCastAnimation final : public Node {
 public:
  void SetData(const GameCardData& card, Cell& cell);

 private:
  Routine Fly(Cell* cell);

  Particles& trail_ = Add<Particles>("cells/card_trail");
  Sprite& back_ = Add<Sprite>("cells/card_back", CardFace::kPlateSize);
  Sprite& cover_ = Add<Sprite>("cells/card_shine", CardFace::kPlateSize);
};
