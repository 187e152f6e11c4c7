#pragma once

#include <optional>

class FieldSide;
class HeadlessRun;

// A PVP match at its busiest: both boards full of shooters of the highest level, and so many monsters spread along the
// two roads. They outlive the fire, and a new one sets out for each that arrives.
class HeavyScene {
 public:
  // With `firstKind`, the player's deck holds the five kinds from it on in their order, the enemy's the next five.
  HeavyScene(HeadlessRun& run, int monsters, std::optional<int> firstKind = std::nullopt);

  // Runs one frame.
  void Step();

 private:
  void Refill(FieldSide& side, int wanted);

  HeadlessRun& run_;
  int monsters_;
  float seconds_ = 0;
};
