#pragma once

#include "core/time.h"
#include "engine/scene/node.h"

// Destroys its node when its time is up. The time passes only while it runs.
class ObjectLifetime : public Component {
 public:
  explicit ObjectLifetime(float seconds = 1) : lifetime(seconds) {}

  void SetLifetime(float seconds) { lifetime = seconds; }

 private:
  void OnUpdate() override {
    lifetime -= Time::Delta();
    if (lifetime < 0) Host().Destroy();
  }

  float lifetime;  // Seconds left.
};
