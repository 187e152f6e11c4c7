#pragma once

#include "engine/particles/particles.h"
#include "engine/render/sprite.h"

// The ground opens where an extra monster is about to rise.
class MonsterCallAnimation final : public Node {
 public:
  MonsterCallAnimation();

  void Play() { Start(Rise()); }

 private:
  Routine Rise();

  Sprite& rift_;
  Particles& effect_ = Add<Particles>("cells/monster_call");
};
