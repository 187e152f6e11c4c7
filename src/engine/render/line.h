#pragma once

#include <vector>

#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

// A band through points of its local space: a beam in the field or a branch in the interface.
class Line : public Node {
 public:
  explicit Line(float bandWidth, Picture tile = {}, float lengthOfTile = 0);

  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  float width;
  // None draws the plain colour. It repeats every `tileLength`, or is stretched when that is 0.
  Picture picture;
  float tileLength;
  float tilesPerSecond = 0;
  Paint paint;
};
