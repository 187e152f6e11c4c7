#pragma once

#include <gmock/gmock.h>

#include "harness/headless_run.h"
#include "harness/matches.h"
#include "harness/scene_search.h"

// The whole game in its main scene, for a new player unless a profile is named. A failure inside a frame fails the
// test. `Wait`, `Tap`, `Restart` and the rest are those of `HeadlessRun`.
class GameTest : public testing::Test, public HeadlessRun {
 protected:
  explicit GameTest(std::string profile = "") : HeadlessRun(WithoutLogo(std::move(profile))) {}

  void TearDown() override { Close(); }

  void TapThroughChestScreen() { ::TapThroughChestScreen(*this); }

 private:
  static RunOptions WithoutLogo(std::string profile) {
    RunOptions options{.profile = std::move(profile)};
    options.game.skipLogo = true;
    return options;
  }
};
