#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

// The developers' bench, which starts hand-made matches. A player's scene has none.
class TestController final : public Component, public Single<TestController> {
 public:
  // The end screen of a match has closed.
  void OnGameEnded() {
    // TODO(unbuilt)
  }
};
