#pragma once

#include <gmock/gmock.h>

#include "core/failure.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

// A bare engine with an empty scene. A failure inside a frame fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ~EngineTest() override { EXPECT_THAT(Failures::Take(), testing::IsEmpty()); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  Engine engine;
  Node& root = Scene::Instance->Root();
};
