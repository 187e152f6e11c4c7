#pragma once

#include <vector>

#include "core/math.h"
#include "engine/scene/component.h"

// Gives its node, once, the scale and the world position that were chosen for a screen of the window's shape.
class ScaledObject : public Component {
 public:
  // A reference screen, and what the node takes on it.
  struct AspectData {
    // Height over width, to two decimals.
    float Aspect() const;

    float Width = 0;
    float Height = 0;
    Vec2 Scale{1, 1};
    Vec2 Position;
  };

  // It takes the tallest reference that is no taller than the window, or else the widest. No references throw.
  explicit ScaledObject(std::vector<AspectData> aspects);

  // Tallest first.
  std::vector<AspectData> Aspects;
  // What it applied.
  Vec2 Scale;
  Vec2 Position;
};
