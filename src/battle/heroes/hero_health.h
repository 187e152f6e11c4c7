#pragma once

#include <array>

#include "engine/scene/node.h"
#include "gamedata/hero.h"

class GameHero;
class Particles;
class Sprite;

// The row of hearts at the foot of a hero's tower. Health beyond the hero's own maximum has no heart.
class HeroHealth final : public Node {
 public:
  HeroHealth(const GameHero& hero, Vec2 at);

  void SetVisibility(bool isVisible) { opacity = isVisible ? 1 : 0; }
  // Lays out that many hearts, all full.
  void SetMaxHealth(int max);
  // A heart that goes out bursts.
  void SetCurrentHealth(int health);
  // Lights the hearts one after another.
  Routine DoHeal(int oldHealth, int newHealth);

  int CountFullHearts() const;

 private:
  struct Heart {
    Sprite* socket = nullptr;
    Sprite* full = nullptr;
    Particles* healEffect = nullptr;
    Particles* breakEffect = nullptr;
  };

  const GameHero& hero_;
  Sprite& background_;
  std::array<Heart, Hero::kMaxHealth> hearts_;
  int maxHealth_ = 0;
};
