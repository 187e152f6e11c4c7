#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

// One diamond of a card's level mark, which is also a point that its shots start from.
class CardDiamond final : public Node {
 public:
  explicit CardDiamond(Vec2 at);

  // Swells and flashes, from the beginning. The flash is worked out as it is drawn, so a shot costs nothing more.
  void ShootAnimation();
  // Moves it that far forward from the other things on a cell.
  void SetSortingOrder(int order);

  void Draw(Painter& painter) const override;

 private:
  // From 0 at rest to 1 at the height of the flash.
  float Excitement() const;

  Picture picture_ = "field/level_diamond";
  Picture cover_ = "cells/diamond_cover";
  std::optional<double> shotAt_;
};
