#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

void Options::AddTo(CLI::App& commandLine) {
  commandLine.option_defaults()->take_last();
  commandLine.add_option("--data-dir", dataDir, "The folder for saves, settings and the log")->type_name("DIR");
  commandLine.add_option("--language", language, "The device's language, which a first start adopts: en, ru, ja...")
      ->type_name("CODE");
  commandLine.add_option("--seed", seed, "Makes chance repeat itself")->type_name("N");
  commandLine.add_flag("--skip-logo", skipLogo, "Starts without the logo");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
  commandLine.set_version_flag("--version", "Mergehold " MERGEHOLD_VERSION);
  commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
    return fmt::format("{}: {} (see --help)\n", program->get_name(), error.what());
  });
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    return commandLine.exit(error);
  }
}
