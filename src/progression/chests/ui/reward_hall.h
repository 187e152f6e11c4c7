#pragma once

#include "engine/ui/image.h"

// The treasury in which chests are opened and cards are upgraded: the base of both screens. It switches itself off
// once the player has left, and `ScreenManager` switches it on again.
class RewardHall : public Image {
 public:
  // Tints the light in the middle of the hall.
  void SetLight(Color light);
  // Whitens the whole screen for an instant.
  void Flash();

 protected:
  // How far above the middle of the screen the light shines, in pixels.
  explicit RewardHall(float lightLift);

 private:
  Image& glow_;
  Image& rays_;
  ColorBox& flash_;
};
