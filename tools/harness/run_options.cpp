/*
 * Binds the fields of RunOptions to command-line flags, so that parsing writes straight into them
 * and a flag left out keeps its default.
 */
#include "harness/run_options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/files.h"
#include "harness/profiles.h"

void RunOptions::AddTo(CLI::App& commandLine) {
  game.AddTo(commandLine);
  // The callback holds `this` and the other options refer to the fields, so the object must stay
  // where it is until parsing ends. Throwing ValidationError lets CLI11 report a bad date like any
  // other bad argument.
  const auto setUtc = [this](const std::string& text) {
    utc = DateTime::Parse(text);
    if (!utc) throw CLI::ValidationError("--utc", text + " is not a date such as 2027-01-15T12:00:00");
  };
  commandLine.add_option_function<std::string>("--utc", setUtc, "When the game starts")->type_name("DATE");
  commandLine.add_option("--tz", timeZone, "The device's time zone, such as Asia/Tokyo")->type_name("ZONE");
  commandLine.add_option("--profile", profile, "A prepared player")->check(CLI::IsMember(ProfileNames()));
  commandLine.add_option("--fps", framesPerSecond, "Frames in a simulated second")->check(CLI::Range(3, 1000));
  commandLine
      .add_option("--stop-after-write", stopAfterWrite,
                  fmt::format("Ends the process as a power cut would, right after the game's Nth file write, counted "
                              "from its start once the profile is prepared, with exit status {}",
                              FileWrites::kStoppedStatus))
      ->type_name("N")
      ->check(CLI::PositiveNumber);
}
