#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// The game's hosted backend.
class BackendController final : public Component, public Single<BackendController> {
 public:
  // The signed-in account may not play.
  // TODO(unbuilt): read it from the backend at sign-in
  static inline bool Banned = false;
};
