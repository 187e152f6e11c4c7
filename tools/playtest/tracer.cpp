/*
 * Hangs itself on the run's frame callback and, after each frame, prints the progress digest and
 * the state of the match when they differ from the last ones. The callback holds a pointer to this
 * object, so the destructor has to clear it.
 */
#include "playtest/tracer.h"

#include <fmt/format.h>

#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "core/clock.h"
#include "core/time.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/save/stats_data.h"
#include "harness/headless_run.h"
#include "harness/player_state.h"

ProgressTracer::ProgressTracer(HeadlessRun& game) : game_(game) {
  game_.afterEachFrame = [this] { Print(); };
  Print();
}

ProgressTracer::~ProgressTracer() { game_.afterEachFrame = nullptr; }

void ProgressTracer::Done(std::string_view what) {
  fmt::print("done {} {}\n", what, Clock::Current().UtcNow().ToString());
}

void ProgressTracer::Print() {
  std::string digest = ProgressDigest();
  if (digest != last_) fmt::print("frame {}\nprogress {}\n", Time::Frame(), digest);
  last_ = std::move(digest);
  // With no match running and no wave completed the text is "0 0", which equals the initial
  // lastMatch_ and prints nothing.
  const int waves = PlayerData::Stats ? PlayerData::Stats->GetSaveSnapshot().PVEWavesCompleted : 0;
  std::string match =
      fmt::format("{} {}", Game::GameStarted ? 1 : 0, waves > 0 ? WaveController::EarnedFriendshipPoints(waves) : 0);
  if (match != lastMatch_) fmt::print("match {}\n", match);
  lastMatch_ = std::move(match);
}
