#pragma once

#include "engine/scene/node.h"

class Animator;
class Hero;
class Particles;
class Sprite;

// The hero as seen on the tower: breathing, leaping to cast under the spell's sign, flinching and fainting.
class HeroFigure final : public Node {
 public:
  HeroFigure();

  void Show(const Hero& hero);
  void PlayCast();
  void PlayHit(bool isFatal);

 private:
  void AddClips();
  void AddCastClip();
  // Undoes whatever an interrupted clip has left.
  void Play(std::string_view state);

  Particles& flourish_;
  Sprite& body_;
  Sprite& sign_;
  Particles& impact_;
  Animator& animator_;
};
