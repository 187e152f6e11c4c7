#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/platform_options.h"

namespace CLI {
class App;
}

// What the command line says about one run of the game. The development tools take all of it too.
struct Options {
  // Lets `commandLine` fill these options, which must outlive its parsing.
  void AddTo(CLI::App& commandLine);

  // Empty: the game's folder under the user's XDG data folder.
  std::filesystem::path dataDir;
  // The device's language as a code such as "ja". Empty: the system's.
  std::string language;
  // None: another one at every start.
  std::optional<std::uint64_t> seed;
  bool skipLogo = false;
  // An operator's or developer's tool to open in place of the game (see ToolNames); empty: the game.
  std::string tool;
  // The application fills in its data folder and its language from the above.
  PlatformOptions platform;
};

// Gives a program `--version` and reads its arguments. Answers with an exit code when the program has nothing more to
// do, because it has printed its help, its version or one line about a mistake.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);
