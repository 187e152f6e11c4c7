#pragma once

#include "engine/physics/collider.h"

// Passes on which colliders enter an area.
class CollisionDetector : public Component {
 public:
  explicit CollisionDetector(Collider& area) {
    area.OnTriggerEnter.Connect(*this, [this](Collider& other) { _onTriggerEnter.Raise(other); });
  }

  Signal<Collider&> _onTriggerEnter;
};
