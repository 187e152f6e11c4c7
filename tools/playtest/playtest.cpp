#include "playtest/playtest.h"

#include <CLI/CLI.hpp>

#include "core/date_time.h"
#include "engine/window/screenshot.h"
#include "playtest/tracer.h"

void Playtest::AddOptions(CLI::App& commandLine, RunOptions& options, Size& size) {
  options.AddTo(commandLine);
  commandLine.add_option("--size", size, "The size of screenshots")->delimiter('x')->type_name("720x1280");
}

void Playtest::ReadOptions(std::vector<std::string> words, RunOptions& options, Size& size) {
  CLI::App commandLine;
  AddOptions(commandLine, options, size);
  std::ranges::reverse(words);  // CLI11 takes them from the back.
  commandLine.parse(words);
}

Playtest::Playtest(RunOptions options, Size size)
    : HeadlessRun(options), startOptions(std::move(options)), size_(size) {
  // About when it started, so that a start from the same options comes on the same day.
  if (!startOptions.utc) startOptions.utc = DateTime::UtcNow();
}

Playtest::~Playtest() = default;

void Playtest::RestartWith(std::vector<std::string> optionWords) {
  const Size oldSize = size_;
  // A tool is opened for one start: a restart that names none returns to the game.
  options.game.tool.clear();
  ReadOptions(std::move(optionWords), options, size_);
  if (size_ != oldSize) screenshot_.reset();
  startOptions = options;
  startsBefore = Starts();
  way.clear();
  Close();
  if (!startOptions.utc) startOptions.utc = DateTime::UtcNow();
  KeepStartData();
  Open();
}

void Playtest::KeepStartData() {
  namespace fs = std::filesystem;
  startData = DataPath();
  startData += "_at_start";
  fs::remove_all(startData);
  if (fs::exists(DataPath())) fs::copy(DataPath(), startData, fs::copy_options::recursive);
}

void Playtest::SaveShot(const std::filesystem::path& png) {
  if (!screenshot_) screenshot_ = std::make_unique<Screenshot>(size_.first, size_.second);
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  screenshot_->Save(png);
}
