#include "playtest/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/ui/canvas.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/save/stats_data.h"
#include "harness/headless_run.h"
#include "harness/player_state.h"
#include "harness/scene_search.h"
#include "harness/way_home.h"
#include "platform/platform.h"

namespace {

constexpr float kAimedShare = 0.8f;
constexpr float kDragShare = 0.2f;
constexpr float kDoubleTapShare = 0.25f;
// Seconds. Most end inside an animation, which is where taps do harm.
constexpr float kPauses[] = {0, 0.05f, 0.1f, 0.3f, 0.6f, 1.5f};

// The chances, for each gesture, of what happens to the game from outside.
constexpr float kRestartChance = 0.003f;
constexpr float kClockForwardChance = 0.003f;
constexpr float kClockBackChance = 0.002f;
constexpr float kAwayChance = 0.003f;
constexpr float kOutageChance = 0.003f;
constexpr float kRecoveryChance = 0.006f;
constexpr double kClockForwardHours[] = {1, 5, 24, 72, 24 * 8, 24 * 40};
constexpr double kClockBackHours[] = {1, 5, 24, 72};
constexpr double kAwaySeconds[] = {5, 60, 3600, 86400};
// The game's seconds that a trip back to the main menu may take: a tutorial's match or a rogue-like run played out by
// the bot lasts a while.
constexpr float kTripHomeSeconds = 1800;

Vec2 ChoosePoint(Random& random) {
  if (random.Value() < kAimedShare) {
    std::vector<Vec2> targets;
    for (const VisibleNode& visible : VisibleNodes()) {
      if (!IsPressable(*visible.node)) continue;
      if (const auto point = PointReaching(visible)) targets.push_back(*point);
    }
    if (!targets.empty()) return random.Pick(targets);
  }
  const float x = random.Range(0.0f, Canvas::kSize.x);
  return {x, random.Range(0.0f, Canvas::kSize.y)};
}

void MakeGesture(HeadlessRun& game, Random& random, Vec2 point) {
  if (random.Value() < kDragShare) return game.Drag(point, ChoosePoint(random));
  game.Tap(point);
  if (random.Value() < kDoubleTapShare) game.Tap(point);
}

// What the world does to the game now and then: restarts, the device's clock set either way, time away, outages. It
// says what it did, for the error message of the gesture that follows.
class Chaos {
 public:
  explicit Chaos(HeadlessRun& game) : game_(game) {}

  std::string Strike(Random& random) {
    float roll = random.Value();
    const auto chance = [&roll](float share) { return (roll -= share) < 0; };
    if (chance(kRestartChance)) {
      game_.Restart();
      return "restart";
    }
    if (chance(kClockForwardChance)) return MoveClock(random.Pick(kClockForwardHours));
    if (chance(kClockBackChance)) return MoveClock(-random.Pick(kClockBackHours));
    if (chance(kAwayChance)) {
      const double seconds = random.Pick(kAwaySeconds);
      game_.Away(seconds);
      return fmt::format("away {}", seconds);
    }
    if (chance(kOutageChance)) {
      const std::string service = random.Pick(services_);
      troubled_.push_back(service);
      if (random.Value() < 0.5f) {
        game_.HangService(service);
        return "hang " + service;
      }
      game_.FailService(service);
      return "fail " + service;
    }
    if (chance(kRecoveryChance) && !troubled_.empty()) return RestoreAll();
    return {};
  }

  bool AnyOutage() const { return !troubled_.empty(); }

  std::string RestoreAll() {
    for (const std::string& service : troubled_) game_.RestoreService(service);
    return fmt::format("restore {}", fmt::join(std::exchange(troubled_, {}), " "));
  }

 private:
  std::string MoveClock(double hours) {
    game_.MoveCalendar(TimeSpan::FromHours(hours));
    game_.Frames();
    return fmt::format("clock {}", hours);
  }

  HeadlessRun& game_;
  std::vector<std::string> services_ = Platform::ServiceNames();
  std::vector<std::string> troubled_;
};

void TripHome(HeadlessRun& game, Chaos& chaos) {
  if (!chaos.AnyOutage()) return GoHome(game, kTripHomeSeconds);
  GoHomeThroughOutage(game, kTripHomeSeconds, [&chaos] { chaos.RestoreAll(); });
}

void RequireNoNegativeAmount() {
  if (const auto negative = NegativeAmounts(); !negative.empty()) {
    throw std::runtime_error(fmt::format("An amount fell below zero: {}", fmt::join(negative, ", ")));
  }
}

// Prints each change of the player's progress as it happens, frame by frame, and whether a match runs with the
// friendship points that the next start would pay if it never ended.
class Tracer {
 public:
  Tracer(HeadlessRun& game, bool isOn) : game_(game) {
    if (!isOn) return;
    game_.afterEachFrame = [this] { Print(); };
    Print();
  }
  ~Tracer() { game_.afterEachFrame = nullptr; }

  void Done(int gesture) const {
    if (game_.afterEachFrame) fmt::print("done {} {}\n", gesture, Clock::Current().UtcNow().ToString());
  }

 private:
  void Print() {
    std::string digest = ProgressDigest();
    if (digest != last_) fmt::print("progress {}\n", digest);
    last_ = std::move(digest);
    const int waves = PlayerData::Stats ? PlayerData::Stats->GetSaveSnapshot().PVEWavesCompleted : 0;
    std::string match =
        fmt::format("{} {}", Game::GameStarted ? 1 : 0, waves > 0 ? WaveController::EarnedFriendshipPoints(waves) : 0);
    if (match != lastMatch_) fmt::print("match {}\n", match);
    lastMatch_ = std::move(match);
  }

  HeadlessRun& game_;
  std::string last_;
  std::string lastMatch_ = "0 0";
};

}  // namespace

void PlayAtRandom(HeadlessRun& game, int gestures, MonkeyOptions options) {
  Random random(game.options.game.seed.value_or(0) << 32 | Time::Frame());
  Chaos chaos(game);
  Tracer tracer(game, options.trace);
  std::string struck;
  for (int gesture = 1; gesture <= gestures; ++gesture) {
    const Vec2 point = ChoosePoint(random);
    try {
      MakeGesture(game, random, point);
      game.Wait(random.Pick(kPauses));
      if (options.chaos) {
        RequireNoNegativeAmount();
        if (gesture % options.gesturesBetweenTripsHome == 0) TripHome(game, chaos);
        struck = chaos.Strike(random);
      }
      tracer.Done(gesture);
    } catch (const HeadlessRun::QuitError&) {
      game.Restart();
    } catch (const std::exception& error) {
      const std::string after = struck.empty() ? "" : fmt::format(" (after {})", struck);
      throw std::runtime_error(
          fmt::format("Gesture {} at {:.0f} {:.0f}{}: {}", gesture, point.x, point.y, after, error.what()));
    }
  }
  if (options.chaos) {
    chaos.RestoreAll();
    // A way out may be the one that quits, such as the exit window's; the player starts the game again.
    try {
      GoHome(game, kTripHomeSeconds);
    } catch (const HeadlessRun::QuitError&) {
      game.Restart();
      GoHome(game, kTripHomeSeconds);
    }
  }
}
