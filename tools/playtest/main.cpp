/*
 * Runs a script against one game and turns the result into an exit code. Play reads the command
 * line, lets a first line that starts with the mark add options, then feeds each line to
 * RunCommand until one throws or the script ends. Lines are read only when needed, so commands can
 * be typed while the game is running.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/playtest.h"
#include "playtest/script_line.h"

namespace {

constexpr std::string_view kOptionsMark = "#!";

// Reads a script line by line, so that it can also be typed, and knows where it is for an error message.
class Script {
 public:
  explicit Script(const std::string& path) : path_(path) {
    if (path != "-") file_.open(path);
    // Loads the first line at once, because Play looks at it for options before the loop starts.
    // It is also what makes the count begin at 1.
    Advance();
  }

  bool IsAtEnd() const { return isAtEnd_; }
  const std::string& Line() const { return line_; }
  std::string Where() const { return isAtEnd_ ? path_ : fmt::format("{}:{}: {}", path_, number_, line_); }

  void Advance() {
    isAtEnd_ = !std::getline(path_ == "-" ? std::cin : file_, line_);
    ++number_;
  }

 private:
  std::string path_;
  std::ifstream file_;
  std::string line_;
  int number_ = 0;
  bool isAtEnd_ = false;
};

int Play(int argc, char** argv) {
  RunOptions options;
  Playtest::Size size{720, 1280};
  std::string path;
  CLI::App commandLine("Plays the game from a script, without a window and on a simulated clock.", "playtest");
  Playtest::AddOptions(commandLine, options, size);
  commandLine.add_option("SCRIPT", path, "One command a line; - is standard input. A first line may be: #! OPTIONS")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  commandLine.footer("Commands:\n" + DescribeCommands());
  if (const auto exitCode = ParseCommandLine(commandLine, argc, argv)) return *exitCode;

  // Line buffering lets printed lines appear as they are made, even into a pipe, and not after the
  // error that ends the run.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Script script(path);
  try {
    if (script.Line().starts_with(kOptionsMark)) {
      Playtest::ReadOptions(ScriptLine(script.Line().substr(kOptionsMark.size())).RemainingWords(), options, size);
      commandLine.parse(argc, argv);  // The command line has the last word.
    }
    if (commandLine.count("--data-dir") > 0) options.game.dataDir = std::filesystem::absolute(options.game.dataDir);

    Playtest game(options, size);
    for (; !script.IsAtEnd(); script.Advance()) RunCommand(game, script.Line());
    game.Close();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // A failing line gives, for example, "a.txt:3: tap play"; a failure in Close, after the last
    // line, gives just the path.
    fmt::print(stderr, "{}\n  {}\n", script.Where(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
