#pragma once

#include "engine/scene/component.h"
#include "gamedata/damage_source.h"

class Collider;
class Monster;

// A monster's time as a zombie: it stands in the road, facing the others, and bites each one that walks into it. Only
// match time counts. The component runs only while the state lasts.
class ZombieUnitHandler final : public Component {
 public:
  explicit ZombieUnitHandler(Monster& monster);

  void TransformToZombie(float damage, float duration, const DamageSource& damageSource);
  void TransformToNormal();
  // Ends the state without turning the monster back, for one whose life is over.
  void Stop();

 private:
  void OnUpdate() override;
  void SetCollidersState(bool isOn);
  void OnContact(Collider& other);

  Monster& monster_;
  Collider& zombieCollider_;
  DamageSource damageSource_;
  float damage_ = 0;
  float duration_ = -1;
};
