#pragma once

#include <gmock/gmock.h>

#include "harness/headless_run.h"
#include "harness/scene_search.h"

// The whole game in its main scene, for a new player unless a profile is named. A failure inside a frame fails the
// test. `Wait`, `Tap`, `Restart` and the rest are those of `HeadlessRun`.
class GameTest : public testing::Test, public HeadlessRun {
 protected:
  explicit GameTest(std::string profile = "") : HeadlessRun(WithoutLogo(std::move(profile))) {}

  void TearDown() override { Close(); }

  // Presses through the chest screen as a player would, 40 presses at most, until it has gone.
  void TapThroughChestScreen() {
    for (int taps = 0; taps < 40 && FindVisible("open_chest"); ++taps) {
      for (const char* button :
           {"open_chest/ok", "open_chest/open_again", "open_chest/skip", "open_chest/open", "open_chest/item"}) {
        if (const auto found = FindVisible(button); found && PointReaching(*found)) {
          Tap(button);
          break;
        }
      }
      Wait(1);
    }
  }

 private:
  static RunOptions WithoutLogo(std::string profile) {
    RunOptions options{.profile = std::move(profile)};
    options.game.skipLogo = true;
    return options;
  }
};
