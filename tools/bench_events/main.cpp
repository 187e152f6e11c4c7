// Times a start of the game on a backend with many live events: every template, every running event and its board
// of 20 rows, and the player's own row in each, read until the events page could show them. And a start of a player
// who has collected many global gifts, read until the one gift still to collect waits. Processor time counts the
// backend's thread as well as the game's. Build it with the release preset:
//   cmake --build build --target bench_events && build/bin/bench_events

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdexcept>

#include "core/date_time.h"
#include "harness/headless_run.h"
#include "liveops/events/events_controller.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "services/backend_controller.h"

namespace {

constexpr int kBoardRows = 20;
// 64 bits wide, so that sums with the current time in milliseconds do not overflow.
constexpr std::int64_t kDay = 86'400'000;  // Milliseconds.
constexpr float kLongestStart = 600;       // Simulated seconds.

// Activated two days before `now`, while the event that FillBackend makes from it started one day
// before: the template is already active when its event begins. `order` is the template's index,
// so no two share one.
DatabaseValue Template(int order, std::int64_t now) {
  return DatabaseValue::Object(
      {{"Name", "Event_Name_PVP_Key"},
       {"Description", "Event_Description_PVP_Key"},
       {"UpcomingDescription", "Event_Upcoming_PVP_Key"},
       {"Type", "PVP_RATING_CHANGE"},
       {"Order", order},
       {"IsActive", 1},
       {"AppVersion", 1},
       {"DurationInDays", 7},
       {"EventPostDuration", 7},
       {"RecreationEnabled", "True"},
       {"RecreationInterval", 1},
       {"ActivationDate", now - 2 * kDay},
       {"Rewards",
        DatabaseValue::Object({{"1", DatabaseValue::Object({{"ChestType", "CHEST_RARE"}, {"Amount", 1}})}})}});
}

// Scores fall by one a row, from 1000 down to 981, so there are no ties. NScore is the score
// negated: sorting it upwards puts the best first, as -1000 comes before -999.
DatabaseValue Board() {
  std::vector<DatabaseValue::Child> rows;
  for (int i = 0; i < kBoardRows; ++i) {
    const int score = 1000 - i;
    rows.push_back({fmt::format("rival_{}", i), DatabaseValue::Object({{"Name", fmt::format("Rival {}", i)},
                                                                       {"Rank", 5},
                                                                       {"Score", score},
                                                                       {"NScore", -score},
                                                                       {"GotReward", 0},
                                                                       {"SuspicionsCount", 0},
                                                                       {"VIP", 0}})});
  }
  return DatabaseValue::Object({{"players", DatabaseValue::Object(std::move(rows))}});
}

// Each template has a running event, so that the backend has none to start.
void FillBackend(HeadlessRun& run, int count) {
  // Read once, so that all the templates and events are dated from the same moment.
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  std::vector<DatabaseValue::Child> templates;
  std::vector<DatabaseValue::Child> events;
  std::vector<DatabaseValue::Child> boards;
  for (int i = 0; i < count; ++i) {
    // Padded with zeros so that the order of the ids as text is the order of their numbers:
    // template_0002 comes before template_0010. This holds up to four digits, enough for the 1000
    // of the largest run.
    const std::string templateId = fmt::format("template_{:04}", i);
    const std::string eventId = fmt::format("event_{:04}", i);
    templates.push_back({templateId, Template(i, now)});
    events.push_back(
        {eventId,
         DatabaseValue::Object(
             {{"Template", templateId}, {"StartDate", now - kDay}, {"EndDate", now + 3 * kDay}, {"Ongoing", 1}})});
    // The board is filed under the event's id, not the template's, and the event names its
    // template by id. These two links tie the three nodes together.
    boards.push_back({eventId, Board()});
  }
  const DatabaseReference root(Platform::Instance->database);
  root.Child("events_templates").Set(DatabaseValue::Object(std::move(templates)));
  root.Child("events_current").Set(DatabaseValue::Object(std::move(events)));
  root.Child("events_players").Set(DatabaseValue::Object(std::move(boards)));
  // Lets the game run on before the caller closes it.
  run.Frames(2);
}

// The number is compared first, because `all_of` holds for an empty list and would otherwise
// report success before a single event had arrived.
bool EverythingRead(std::size_t count) {
  if (EventsController::EventsCurrent.size() != count || !EventsController::SelfDataLoaded()) return false;
  return std::ranges::all_of(EventsController::EventsCurrent,
                             [](const auto& event) { return event->HasLeaderboard(); });
}

// A game of a signed-in player, past the start.
std::unique_ptr<HeadlessRun> SignedIn(benchmark::State& state) {
  RunOptions options;
  options.game.skipLogo = true;
  options.profile = "signed_in";
  auto run = std::make_unique<HeadlessRun>(options);
  // WaitUntil gives false if the condition is not met within the limit. The benchmark is then
  // marked as failed and the caller gets null, which it must check before using the run.
  if (run->WaitUntil([] { return BackendController::Authenticated(); }, kLongestStart)) return run;
  state.SkipWithError("Nobody signed in");
  return nullptr;
}

// Signing in and filling the backend happen before the loop and are not timed. Each iteration then
// times one opening of the game, the wait for the events, and the closing.
void StartWithEvents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::unique_ptr<HeadlessRun> signedIn = SignedIn(state);
  if (!signedIn) return;
  HeadlessRun& run = *signedIn;
  FillBackend(run, count);
  // The loop opens the game itself, so it has to be closed first. The same run is opened again
  // each time, against the backend filled above.
  run.Close();
  for (auto _ : state) {
    run.Open();
    if (!run.WaitUntil([count] { return EverythingRead(static_cast<std::size_t>(count)); }, kLongestStart)) {
      // Leaving the loop early is allowed once the error is set. The result is then reported as an
      // error rather than as a time.
      state.SkipWithError("The events were not read");
      return;
    }
    run.Close();
  }
  state.counters["templates"] = count;
}

// A start is long, so three iterations are set instead of letting the library choose a number.
// MeasureProcessCPUTime counts all threads of the process, not only the one that runs the loop,
// and UseRealTime bases the iteration time on the wall clock.
BENCHMARK(StartWithEvents)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every global gift but the last is running and collected already.
void FillGifts(HeadlessRun& run, int count) {
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  std::vector<DatabaseValue::Child> gifts;
  std::vector<DatabaseValue::Child> taken;
  for (int i = 0; i < count; ++i) {
    const std::string id = fmt::format("gift_{:05}", i);
    // The window runs from a day before `now` to a day after it, so no gift starts or expires
    // while the benchmark runs.
    gifts.push_back(
        {id, DatabaseValue::Object({{"Id", id},
                                    {"Caption", "You_Got_Reward_Key"},
                                    {"AppVersion", 1},
                                    {"Start", now - kDay},
                                    {"End", now + kDay},
                                    {"Content", DatabaseValue::Object({{"Type", "GOLD"}, {"Amount", 1}})}})});
    // With 1000 gifts, gift_00000 to gift_00998 are entered as taken and gift_00999 is left. With
    // a single gift nothing is taken.
    if (i + 1 < count) taken.push_back({id, 1});
  }
  const DatabaseReference root(Platform::Instance->database);
  root.Child("global_rewards").Set(DatabaseValue::Object(std::move(gifts)));
  // The taken gifts are filed under the id of the signed-in player, so this may run only once
  // SignedIn has succeeded.
  root.Child("players_data")
      .Child(BackendController::UID())
      .Set(DatabaseValue::Object({{"Name", "Me"}, {"GlobalTakenRewards", DatabaseValue::Object(std::move(taken))}}));
  run.Frames(2);
}

// Follows the same course as StartWithEvents: the setup is untimed, and an iteration opens the
// game, waits and closes it.
void StartWithTakenGifts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::unique_ptr<HeadlessRun> signedIn = SignedIn(state);
  if (!signedIn) return;
  HeadlessRun& run = *signedIn;
  FillGifts(run, count);
  run.Close();
  for (auto _ : state) {
    run.Open();
    // One gift is left uncollected by FillGifts, and it is what ends this wait. If all were taken,
    // the wait would run to its limit and the benchmark would fail.
    if (!run.WaitUntil([] { return InGameRewardsController::SuggestingRewards(); }, kLongestStart)) {
      state.SkipWithError("The gift still to collect does not wait");
      return;
    }
    run.Close();
  }
  // Shown beside the times, so that a result can be read against the number of gifts.
  state.counters["gifts"] = count;
}

BENCHMARK(StartWithTakenGifts)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to the program's `main`, which reads the library's own options and runs the benchmarks
// registered above.
BENCHMARK_MAIN();
