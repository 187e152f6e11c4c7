#pragma once

#include "engine/scene/node.h"

// The root of a world that is measured in units and drawn by sorting order. Its own transform is the camera: moving
// it (in canvas pixels) shakes the view and changes no world position.
class WorldLayer : public Node {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // With the camera at rest, the world's origin is the top left corner of the canvas.
  static Vec2 FromCanvas(Vec2 pixels) { return pixels / kPixelsPerUnit; }
  static Vec2 ToCanvas(Vec2 units) { return units * kPixelsPerUnit; }

  WorldLayer() {
    isWorldLayer_ = true;
    SetLocalScale(Vec2(kPixelsPerUnit));
  }
};
