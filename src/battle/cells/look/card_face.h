#pragma once

#include "battle/cells/look/card_level.h"
#include "engine/render/sprite.h"

// A card as the battlefield shows it: its picture on a plate of ink, its level mark, and a white cover for flashes.
class CardFace final : public Node {
 public:
  static constexpr float kPictureSize = 0.78f;
  static constexpr float kPlateSize = 0.82f;

  CardFace();

  // The card on that cell, at its level; nothing for an empty cell.
  void Show(const Cell& cell);

  // The card without its level mark.
  Node& body = Add();
  Sprite& plate = body.Add<Sprite>("cells/card_shape", kPlateSize);
  Sprite& picture = body.Add<Sprite>(Picture(), Vec2(kPictureSize));
  CardLevel& level = Add<CardLevel>();
  // Clear at rest.
  Sprite& cover = Add<Sprite>("cells/card_shape", kPlateSize);
};
