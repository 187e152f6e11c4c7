#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// The start-up flow, from the loading screen through the sign-in to the tutorial or the main menu.
class Authentification : public Component, public Single<Authentification> {
 private:
  void OnStart() override { Start(StartUp()); }
  Routine StartUp();
};
