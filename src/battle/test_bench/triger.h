#pragma once

#include "engine/scene/component.h"

class AmeCollect;
class Animator;
class CoinCollect;
class Widget;

// Shows off the coin and crystal pick-ups: every press on its area flies coins and crystals out of the coin effect and
// plays the "Collect" animation. It finds the animation on its own node and both effects among the node's children.
class Triger final : public Component {
 public:
  static constexpr int kCoins = 20;
  static constexpr int kCrystals = 10;
  static constexpr const char* kCollectTrigger = "Collect";

  // The node must be a widget, whose area hears the presses.
  Triger();

 private:
  void OnStart() override;
  void OnUpdate() override;
  // A press on its area that nothing in front of it caught.
  bool IsPressedHere() const;

  Widget& area_;
  Animator* animator_ = nullptr;
  CoinCollect* coins_ = nullptr;
  AmeCollect* crystals_ = nullptr;
};
