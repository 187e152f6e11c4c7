#pragma once

#include <optional>

#include "engine/scene/node.h"

class Animator;
class Cell;
class Hero;
class HeroData;
class Particles;
class Player;
class Sprite;
class WaveUnit;

// One of the viking's thrown axes. It whirls to its target, acts once on arrival, and goes back to its pool.
class VikingAxe final : public Node {
 public:
  VikingAxe();

  // Kills a monster or wounds a boss, if it is still alive by then. `heroData` is the viking's.
  void SetUnitTarget(const Player& player, WaveUnit& unit, const HeroData& heroData);
  // The card gains or loses a level at once, and shows it when the axe arrives.
  void SetCellTarget(const Player& player, Cell& cell, bool increase);

 private:
  void OnUpdate() override;
  void Throw(const Player& player);
  // None once the unit has left the scene.
  std::optional<Vec2> Target() const;
  void Strike() const;
  void Hide();
  void OnHideAnimationEnded() { Destroy(); }

  Particles& trail_;
  Node& blade_;
  Sprite& playerAxe_;
  Sprite& opponentAxe_;
  Particles& impact_;
  Animator& animator_;

  Handle<WaveUnit> targetUnit_;
  Cell* targetCell_ = nullptr;
  const Hero* hero_ = nullptr;
  // In percent of a boss's maximum health.
  float damageToBosses_ = 0;
  bool isAlive_ = false;
  Vec2 startPos_{};
  float activeTime_ = 0;
};
