#pragma once

#include <vector>

#include "engine/ui/widget.h"

// The picture behind the fight page: the castle and its defenders, with monsters lurking in the bushes.
class FightScenery : public Widget {
 public:
  FightScenery();

 private:
  // A part that swings to and fro by so many pixels, and stretches by that share of its height.
  struct Idler {
    Node* node;
    float period;  // Seconds.
    Vec2 swing{0, 0};
    float stretch = 0;
  };

  void OnUpdate() override;

  std::vector<Idler> idlers_;
};
