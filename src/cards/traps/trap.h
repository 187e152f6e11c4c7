#pragma once

#include <vector>

#include "cards/field_object.h"

// A field object that lies on the road and waits for units, until its time of unfrozen match is up.
class Trap : public FieldObject {
 public:
  using List = std::vector<Handle<Trap>>;

  // Drops the traps that no longer take up room.
  static void Tidy(List& traps);
  // A random point of the side's road, that far from all the traps unless the road is too crowded for it.
  static Vec2 GetRandomPosition(const FieldSide& side, const List& traps, float minDistance);

  // It fades away. One that is no longer armed is left alone.
  void Hide();

 protected:
  static constexpr float kShowTime = 0.25f;

  Trap(const Cell& source, const Card& definition, Vec2 place, float reach, float lifeTime);
  // A pooled trap, which `Lay` arms each time it is spawned.
  Trap(FieldSide& side, const Card& definition, float reach);

  // Armed and growing out of the ground, with that much time to wait.
  void Lay(float lifeTime);

  // Lets go of whatever it holds, as it fades.
  virtual void RemoveDebuff() {}
  // Fades whether armed or not.
  void Fade();
  void OnHideAnimationEnd();

  Sprite& figure;
  bool isArmed = true;

 private:
  void OnUpdate() override;
  void OnGameEnded() override { takesRoom_ = false; }

  float lifeTime_ = 0;
  bool takesRoom_ = true;
};
