#pragma once

#include <string>
#include <utility>
#include <vector>

#include "harness/headless_run.h"

class ProgressTracer;
class Screenshot;

// The game that a script plays: a headless run that can also be photographed.
class Playtest : public HeadlessRun {
 public:
  // In the pixels of a screenshot.
  using Size = std::pair<int, int>;

  static void AddOptions(CLI::App& commandLine, RunOptions& options, Size& size);
  // Changes only what the words name.
  static void ReadOptions(std::vector<std::string> words, RunOptions& options, Size& size);

  Playtest(RunOptions options, Size size);
  ~Playtest();

  void RestartWith(std::vector<std::string> optionWords);
  void SaveShot(const std::filesystem::path& png);

  // The options of the last start, before it used up the profile, with the date it started on; a copy of the data
  // folder as it was then, and the script's lines since.
  RunOptions startOptions;
  int startsBefore = 0;
  std::filesystem::path startData;
  std::vector<std::string> way;
  // Set by the command `trace`: from then on each change of the progress is printed, and each line played.
  std::unique_ptr<ProgressTracer> tracer;

 private:
  void KeepStartData();

  Size size_;
  std::unique_ptr<Screenshot> screenshot_;
};
