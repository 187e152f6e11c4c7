#pragma once

#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

// A picture that stands freely in the scene, measured in its layer's units.
class Sprite : public Node {
 public:
  // As high as the picture's shape makes it.
  Sprite(Picture shown, float width, Vec2 at = {});
  Sprite(Picture shown, Vec2 extent, Vec2 at = {});

  void Draw(Painter& painter) const override;

  Picture picture;
  Vec2 size;
  // The point of the picture that stands on the node's position, from (0, 0) at the top left to (1, 1).
  Vec2 pivot{0.5f, 0.5f};
  Paint paint;
};
