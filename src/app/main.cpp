/*
 * Runs the game in a desktop window from parsed arguments, and turns a standard exception into one
 * line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/application.h"
#include "core/clock.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App commandLine("Mergehold, a real-time card battler.", "mergehold");
    options.AddTo(commandLine);
    if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    options.platform.UseDesktop();

    // Destroyed after the application, since locals go in reverse order.
    const SystemClock clock;
    Application application(options, Audio::Output::Device);
    Window("Mergehold").Run(application.GetEngine());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "mergehold: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
