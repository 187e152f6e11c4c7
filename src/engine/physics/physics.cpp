#include "engine/physics/physics.h"

void Physics::Step() {
  // TODO(unbuilt)
}
