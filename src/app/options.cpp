/*
 * Binds the command line to Options with CLI11. AddTo registers each option against the field it
 * fills, and nothing is written until ParseCommandLine parses the arguments. The names of services
 * and tools are checked against lists that Platform and the tool scenes supply, so a new one needs
 * no change here.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/tool_scenes.h"
#include "platform/platform.h"

namespace {

void AddPlatformOptions(CLI::App& commandLine, PlatformOptions& platform) {
  commandLine.add_option("--backend", platform.backendFile, "The local backend; by default beside the data folder")
      ->type_name("FILE");
  commandLine.add_option("--account", platform.account, "The account to sign in to; by default your login name")
      ->type_name("NAME");
  commandLine.add_option("--intent", platform.intent, "Starts the game as a notification with this intent would")
      ->type_name("NAME");
  commandLine.add_option("--remote-config", platform.remoteConfigFile, "Another remote configuration than the build's")
      ->type_name("FILE");
  commandLine.add_option("--probe-address", platform.probeAddress, "A web address to fetch to see if you are online")
      ->type_name("URL");
  // Takes one service per flag and keeps every repeat: `--fail A --fail B` gives both, while in
  // `--fail A B` the B is not taken as a service. An unknown name is a parse error.
  const auto addServices = [&](const std::string& name, std::vector<std::string>& services, const std::string& help) {
    commandLine.add_option(name, services, help)
        ->type_name("SERVICE")
        ->allow_extra_args(false)
        ->take_all()
        ->check(CLI::IsMember(Platform::ServiceNames()));
  };
  addServices("--fail", platform.failing, "Makes a service fail from the start");
  addServices("--hang", platform.hanging, "Makes a service hang from the start");
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
  // Options copy these defaults when they are added, so this comes first. CLI11 would otherwise
  // reject a repeated option; now `--seed 1 --seed 2` gives 2.
  commandLine.option_defaults()->take_last();
  commandLine.add_option("--data-dir", dataDir, "The folder for saves, settings and the log")->type_name("DIR");
  commandLine.add_option("--language", language, "The device's language, which a first start adopts: en, ru, ja...")
      ->type_name("CODE");
  // Stays empty unless given, which tells `--seed 0` from no seed.
  commandLine.add_option("--seed", seed, "Makes chance repeat itself")->type_name("N");
  commandLine.add_flag("--skip-logo", skipLogo, "Starts without the logo");
  commandLine.add_option("--tool", tool, "Opens a tool in place of the game, on the same backend")
      ->type_name("NAME")
      ->check(CLI::IsMember(ToolNames()));
  AddPlatformOptions(commandLine, platform);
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
    // CLI11 throws for --help and --version too; exit prints the matching text and returns zero
    // for those two.
    return commandLine.exit(error);
  }
}
