/*
 * Checks that a failed or hanging network service keeps its state through a restart. The test
 * probes connectivity after each change and restart and compares the three outcomes.
 */
#include "platform/connectivity.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace {

class OutageTest : public GameTest {
 protected:
  // None while there is no answer.
  std::optional<bool> IsOnline() {
    const Owner asker;
    std::optional<bool> answer;
    Platform::Instance->connectivity.Probe({asker, [&](bool isOnline) { answer = isOnline; }});
    // A hanging service leaves the answer empty after these frames.
    Frames(3);
    return answer;
  }
};

TEST_F(OutageTest, AnOutageLastsAcrossRestartsUntilTheServiceIsRestored) {
  EXPECT_EQ(IsOnline(), true);
  FailService("network");
  Restart();
  EXPECT_EQ(IsOnline(), false);
  HangService("network");
  Restart();
  EXPECT_EQ(IsOnline(), std::nullopt);
  RestoreService("network");
  Restart();
  EXPECT_EQ(IsOnline(), true);
}

}  // namespace
