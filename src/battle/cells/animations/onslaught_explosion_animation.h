#pragma once

#include "battle/cells/look/card_face.h"
#include "engine/audio/sound.h"
#include "engine/particles/particles.h"

class Animator;

// An onslaught card that has charged too long: it swells, shudders and bursts.
class OnslaughtExplosionAnimation final : public Node {
 public:
  OnslaughtExplosionAnimation();

  // It shows the level that the card has now, so it comes before the loss.
  void PlayAnimation(const Cell& cell);
  void UpdateLevel(int level) { card_.level.SetLevel(level); }

 private:
  void OnExploded();

  CardFace& card_ = Add<CardFace>();
  Particles& effect_ = Add<Particles>("common/explosion");
  Animator& animator_;
  Sound sfx_ = "explosion";
};
