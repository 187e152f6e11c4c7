#pragma once

#include <vector>

#include "cards/field_object.h"

// A field object that travels its side's road backwards, from the hero to the portal, to meet the monsters head-on.
class Walker : public FieldObject {
 public:
  bool IsTravelling() const { return isActive_; }

 protected:
  // The speed is in world units a second. The sound loops on the local player's side.
  Walker(const Cell& source, const Card& definition, float speed, float reach, Sound sound);

  // After each step, which went in that direction.
  virtual void UpdateMovementState(Vec2 direction) = 0;
  // It stands still from now on, and is destroyed after that long.
  void Halt(float lingerSeconds);

  Sprite& figure;

 private:
  void OnLateUpdate() override;
  void OnGameEnded() override { isActive_ = false; }
  void FinishMovement();

  std::vector<Vec2> points_;
  std::size_t currentWaypointId_ = 1;
  float speed_;
  bool isActive_ = true;
};

// A walker that hurts every unit that it meets once, and goes on.
class Sweeper : public Walker {
 protected:
  Sweeper(const Cell& source, const Card& definition, float speed, float reach, Sound sound, float damage)
      : Walker(source, definition, speed, reach, sound), damage_(damage) {}

 private:
  void OnCollisionWithUnit(WaveUnit& unit) override;

  std::vector<Handle<WaveUnit>> affectedUnits_;
  float damage_;
};
