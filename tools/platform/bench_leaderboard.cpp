// Times the query for the best 20 rows of a board of 100,000, from the call to its answer, and an idle frame of the
// stand-ins. Prints one JSON line. Build it with the release preset.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/clock.h"
#include "core/random.h"
#include "harness/temporary_folder.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "platform/platform_options.h"

namespace {

// Fills a board in a throwaway data folder with one write, then repeats the same query, checking
// each answer before going on, and last times frames with no request pending. Requests and frames
// share one thread: the wait for an answer is itself what drives the platform, so a measured time
// includes those frames.
constexpr int kRows = 100'000;
constexpr int kTopRows = 20;
constexpr int kHighestScore = 1'000'000;
constexpr int kQueries = 500;
constexpr int kIdleFrames = 1'000'000;

template <class Work>
double MillisecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs frames until the request that `ask` makes has been answered.
template <class T, class Ask>
T Await(Platform& platform, Ask ask) {
  // The callback writes to this local by reference, so the loop must not be left before the answer
  // has come. There is no time limit.
  std::optional<Result<T>> result;
  ask(Answer<Result<T>>(platform, [&](const Result<T>& answer) { result = answer; }));
  while (!result) {
    platform.Update();
    MainThread::RunPosted();
  }
  return **result;
}

// Gives the best score.
int Fill(Platform& platform, const DatabaseReference& board) {
  Random random;
  DatabaseChanges rows;
  int best = 0;
  for (int i = 0; i < kRows; ++i) {
    const int score = random.Range(0, kHighestScore);
    best = std::max(best, score);
    rows[fmt::format("u{}", i)] = DatabaseValue::Object(
        {{"Name", fmt::format("Player {}", i)}, {"Rank", 1}, {"Score", score}, {"NScore", -score}, {"VIP", 0}});
  }
  Await<std::monostate>(platform, [&](auto answer) { board.Update(rows, answer); });
  return best;
}

int Measure() {
  const SystemClock clock;
  // Declared before the platform, so destroyed after it: the folder is still there while the
  // platform shuts down.
  const TemporaryFolder folder;
  Platform platform({.dataFolder = folder.Path()});
  const DatabaseReference board = DatabaseReference(platform.database).Child("boards/cup/players");
  const int best = Fill(platform, board);

  std::vector<double> times;
  for (int i = 0; i < kQueries; ++i) {
    DatabaseValue top;
    times.push_back(MillisecondsFor([&] {
      top = Await<DatabaseValue>(platform,
                                 [&](auto answer) { board.OrderByChild("Score").LimitToLast(kTopRows).Get(answer); });
    }));
    // Rows come in ascending order, so the best score is in the last one. The check stays outside
    // the timed part.
    if (top.Children().size() != kTopRows || top.Children().back().value.Int("Score") != best) {
      fmt::print(stderr, "The query gave the wrong rows\n");
      return EXIT_FAILURE;
    }
  }
  // Taken before sorting, which loses the order of the queries.
  const double first = times.front();
  std::ranges::sort(times);
  const std::chrono::duration<double, std::milli> idle(MillisecondsFor([&] {
    for (int i = 0; i < kIdleFrames; ++i) platform.Update();
  }));
  // With 500 sorted times, p50 is index 250 and p99 index 495. Dividing by one nanosecond turns a
  // duration into a plain number: 50 ms for 1,000,000 frames prints 50.
  fmt::print(
      "{{\"rows\":{},\"first_ms\":{:.2f},\"top_ms_p50\":{:.2f},\"top_ms_p99\":{:.2f},\"idle_frame_ns\":{:.0f}}}\n",
      kRows, first, times[kQueries / 2], times[kQueries * 99 / 100], idle / kIdleFrames / std::chrono::nanoseconds(1));
  return EXIT_SUCCESS;
}

}  // namespace

int main() {
  // Catching here makes sure the stack unwinds, so the temporary folder is removed after an error
  // too.
  try {
    return Measure();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
