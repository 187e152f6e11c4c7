/*
 * Plays the heavy scene without a window and prints its costs as one line of JSON on standard
 * output. main turns the options into a call of Measure, which times the start of the game, steps
 * and draws through a warm-up, and only then records frame times, draw calls and allocations. Full
 * saves are timed after the frames, so that they touch neither figure. Messages go to standard
 * error, which leaves the output fit for a parser.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include <ctime>
#include <optional>
#include <string>

#include "bench/allocations.h"
#include "bench/heavy_scene.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "gamedata/card_type.h"
#include "gamedata/player_data.h"
#include "harness/headless_run.h"

namespace {

// Must outlast the scene's filling time, or the measured frames would include a road still filling
// up. At 60 frames a second, 1800 frames would be 30 seconds against the 10 it takes.
constexpr int kWarmUpFrames = 1800;
constexpr int kMeasuredFrames = 1800;
constexpr int kMeasuredSaves = 200;

// Of this thread, so that other programs on the machine do not count.
double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  // 2 seconds and 500,000,000 nanoseconds give 2500.
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <class Work>
double MillisecondsFor(Work work) {
  const double start = ProcessorMilliseconds();
  work();
  return ProcessorMilliseconds() - start;
}

// Takes a copy, since sorting would otherwise disturb the caller's samples. The rank is rounded
// down: of 1800 samples, 99 percent picks index 1799 * 99 / 100 = 1781, and 100 percent the
// largest. An empty list makes `at` throw.
double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports the peak in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Measure(int monsters, std::optional<int> firstKind, HeavyScene::Mode mode) {
  RunOptions options;
  options.game.skipLogo = true;
  std::unique_ptr<HeadlessRun> run;
  const double mainSceneReady = MillisecondsFor([&] { run = std::make_unique<HeadlessRun>(options); });

  // Before the match, which prepares its pictures only if something will draw them.
  DrawList drawList;
  // Declared after `run`, to which it keeps a reference, so that it is destroyed first.
  HeavyScene scene(*run, monsters, firstKind, mode);
  const auto draw = [&drawList] { drawList.Build(Scene::Instance->Root()); };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    scene.Step();
    draw();
  }

  // Both lists get their full size here, so that storing a sample in the loop allocates nothing
  // and the count stays the game's own.
  std::vector<double> updates(kMeasuredFrames);
  std::vector<double> draws(kMeasuredFrames);
  int mostDrawCalls = 0;
  const int rasterisedBefore = drawList.PicturesRasterised();
  // Read after the lists are made, which leaves their own allocations out.
  const std::int64_t allocationsBefore = CountAllocations();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    updates[frame] = MillisecondsFor([&scene] { scene.Step(); });
    draws[frame] = MillisecondsFor(draw);
    mostDrawCalls = std::max(mostDrawCalls, drawList.DrawCalls());
  }
  // Covers the update and the draw list together: 4500 allocations over 1800 frames are 2.5 a
  // frame.
  const double allocationsPerFrame = static_cast<double>(CountAllocations() - allocationsBefore) / kMeasuredFrames;

  // Every sub-record's local file and then the general record, as at the end of a frame that asked for it.
  std::vector<double> saves(kMeasuredSaves);
  for (double& save : saves) save = MillisecondsFor([] { PlayerData::Save(); });

  // Doubled braces print as single ones, the rest are filled in order, so the arguments must keep
  // the order of the keys.
  fmt::print(R"({{"update_ms_p50": {:.3f}, "update_ms_p99": {:.3f}, "draw_list_ms_p99": {:.3f}, "draw_calls": {}, )"
             R"("allocations_per_frame": {:.2f}, "main_scene_ready_ms": {:.0f}, "full_save_ms_p50": {:.3f}, )"
             R"("full_save_ms_max": {:.3f}, "peak_rss_mb": {:.0f}}})"
             "\n",
             Percentile(updates, 50), Percentile(updates, 99), Percentile(draws, 99), mostDrawCalls,
             allocationsPerFrame, mainSceneReady, Percentile(saves, 50), Percentile(saves, 100), PeakMegabytes());
  if (const int rasterised = drawList.PicturesRasterised() - rasterisedBefore; rasterised > 0) {
    fmt::print(stderr, "{} pictures were rasterised after the warm-up\n", rasterised);
  }
  run->Close();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    int monsters = 100;
    std::optional<int> firstKind;
    std::string mode = "pvp";
    CLI::App commandLine("Measures the battle's heaviest scene, and prints one JSON line.", "bench");
    commandLine.add_option("--monsters", monsters, "On both roads together")->check(CLI::NonNegativeNumber);
    // The range keeps the first kind from being negative, which the wrapping of the decks relies
    // on.
    commandLine
        .add_option("--kinds-from", firstKind,
                    "Decks of the ten kinds from this one on in their order, rather than shooters")
        ->check(CLI::Range(0, kCardTypeCount - 1));
    commandLine.add_option("--mode", mode, "A duel with the arena's strikes, or a rogue-like run with every buff")
        ->check(CLI::IsMember({"pvp", "rogue"}));
    // A value here means that the program is to end at once with that code, before any game is
    // started.
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

    Measure(monsters, firstKind, mode == "pvp" ? HeavyScene::Mode::duel : HeavyScene::Mode::rogue_like);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
