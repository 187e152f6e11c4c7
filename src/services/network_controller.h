#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// Watches whether the device can reach the internet.
class NetworkController final : public Component, public Single<NetworkController> {
 public:
  // TODO(unbuilt): the result of the last probe
  static bool IsConnected() { return true; }
};
