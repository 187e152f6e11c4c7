#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "core/date_time.h"

// The options of a run without a window. By default it is the same run on every machine and on every day.
struct RunOptions {
  // Adds the game's options too.
  void AddTo(CLI::App& commandLine);

  // A relative data folder lies in the run's temporary folder, so naming another one gives a second device.
  Options game{.dataDir = "data", .language = "en", .seed = 1, .platform = {.account = "tester"}};
  // None: noon on 15 January 2027 at the first start, and wherever the calendar stands at a later one.
  std::optional<DateTime> utc;
  std::string timeZone = "UTC";
  // Prepares the player before the start; see profiles.cpp. Empty: the player is as the data folder has them.
  std::string profile;
  float framesPerSecond = 60;
  // 0: the run is never stopped so.
  long long stopAfterWrite = 0;
};
