// Turns one file of effect recipes, or one score, into WAV files. The build runs it.

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "effect.h"
#include "instrument.h"
#include "mastering.h"
#include "score.h"
#include "wav_file.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

void Save(const Channels& channels, const RecipeNode& recipe, const fs::path& file) {
  // Fail throws, so a sound that clips is never written.
  RejectClipping(channels, recipe);
  WriteWav(file, channels);
}

void Render(bool isMusic, const fs::path& instruments, const fs::path& file, const fs::path& folder) {
  // Builds every named instrument before the recipe is read, so a failure there ends the run even
  // if no effect uses that instrument.
  const Orchestra orchestra(RecipeNode::Load(instruments));
  const RecipeNode root = RecipeNode::Load(file);
  fs::create_directories(folder);
  if (isMusic) {
    // A score gives a single file named after itself: "theme.json" becomes "theme.wav".
    Save(RenderScore(root, orchestra), root, folder / file.filename().replace_extension(".wav"));
    return;
  }
  for (const auto& [name, recipe] : root.Fields()) {
    // The name becomes a file name, so a dot, a slash or a capital is refused. Effects that come
    // earlier in the loop have been written by then.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
      recipe.Fail("an effect's name must be snake_case");
    }
    Save(RenderEffect(recipe, orchestra), recipe, folder / (name + ".wav"));
  }
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4 || (args[0] != "effects" && args[0] != "music")) {
    fmt::print(stderr, "usage: sound_renderer effects|music INSTRUMENTS RECIPE OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    sound::Render(args[0] == "music", args[1], args[2], args[3]);
  } catch (const std::exception& error) {
    // Recipe errors thrown by Fail end up here, and the exit code reports them to the build.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
