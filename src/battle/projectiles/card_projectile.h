#pragma once

#include "engine/scene/node.h"

class Card;
class Cell;
class GameCardData;
class Particles;
class Sprite;
class WaveUnit;
struct ProjectileTemplate;

// A shot on its way from a cell to a unit. It homes in, and is lost when its target dies first. Projectiles are
// pooled, so a kind that adds a field sets it in `SetTarget`.
class CardProjectile : public Node {
 public:
  // Takes its looks and its speed from the definition's projectile template.
  explicit CardProjectile(const Card& definition);
  // For a kind's second sort of projectile. The template is part of the definition.
  CardProjectile(const Card& definition, const ProjectileTemplate& look);

  // Rasterises what a projectile of that template shows.
  static void Preload(const ProjectileTemplate& look);

  // Arms it with the cell's card, field level and crit chance of this moment.
  virtual void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite);

 protected:
  // The pool's notices.
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}

  // Ends the flight with the hit effect, and deals no damage. An override that does not call it flies on to `target`.
  virtual void OnTargetAchieved();
  // Takes the hit effect back, for a hit that shows another.
  void HideImpact();

  // The game value of one of the card's attributes.
  float Value(int attributeId) const;
  // The damage entry, with this shot's colour, crit and cell.
  void Hit(WaveUnit& unit, float damage) const;
  bool IsLocalPlayers() const;

  Handle<WaveUnit> target;
  Cell* cell = nullptr;
  GameCardData* card = nullptr;
  int fieldLevel = 0;
  float critChance = 0;

 private:
  void OnEnable() override { OnSpawn(); }
  void OnDisable() override { OnDespawn(); }
  void OnUpdate() override;
  void Fly();

  const Card& definition_;
  const ProjectileTemplate& look_;
  Node& body_;
  Sprite* streak_;
  Particles* trail_ = nullptr;
  Particles* explosionAnimation_ = nullptr;
  float flown_ = 0;
  bool isAlive_ = false;
};
