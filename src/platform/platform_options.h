#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How the outside services are set up for one run. The defaults suit a test or a tool.
struct PlatformOptions {
  // For a run that a person plays: frames wait for no service, and links and shared texts go to the desktop.
  void UseDesktop();

  std::filesystem::path dataFolder;
  // Shared by every game and tool that names it. Empty: a file in the data folder.
  std::filesystem::path backendFile;
  // Empty: assets/data/remote_config.json.
  std::filesystem::path remoteConfigFile;
  // The games-services account. Empty: the user's login name.
  std::string account;
  // Starts the game as a notification with this intent data would.
  std::string intent;
  // The http or https address that the connectivity probe fetches. Empty: the stand-in answers by itself.
  std::string probeAddress;
  // Empty: the system's.
  std::string language;

  // The services that fail or hang from the first moment.
  std::vector<std::string> failing;
  std::vector<std::string> hanging;

  // The stand-in's database keeps a season of the pass running, as the operators of a real one would.
  bool announcesSeasons = true;
  // A backend file gets the attendance bonus once, as the operators of a real one would set it up.
  bool seedsAttendanceBonus = true;
  // It also starts and ends the live events, from the templates supplied with the build.
  bool runsEvents = true;

  // Every frame first waits for the stand-ins' threads, so that the run repeats exactly.
  bool isHeadless = true;
  // Without these a link or a shared text is only logged.
  std::function<void(const std::string&)> openLink;
  std::function<void(const std::string&)> copyToClipboard;
};
