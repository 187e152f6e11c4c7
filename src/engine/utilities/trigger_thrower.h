#pragma once

#include "engine/physics/collider.h"

// Passes on which colliders enter and leave an area.
class TriggerThrower : public Component {
 public:
  explicit TriggerThrower(Collider& area) {
    area.OnTriggerEnter.Connect(*this, [this](Collider& other) { onTriggerEnter.Raise(other); });
    area.OnTriggerExit.Connect(*this, [this](Collider& other) { onTriggerExit.Raise(other); });
  }

  Signal<Collider&> onTriggerEnter;
  Signal<Collider&> onTriggerExit;
};
