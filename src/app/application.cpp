#include "app/application.h"

#include <random>

#include "app/main_scene.h"
#include "core/random.h"
#include "engine/scene/scene.h"

Application::Application(const Options& options, Audio::Output audioOutput)
    : dataFolder_(options.dataDir.empty() ? DataFolder::DefaultFor("mergehold") : options.dataDir),
      logFile_(dataFolder_.Path() / "log.txt"),
      preferences_(dataFolder_.Path() / "preferences.json"),
      engine_(audioOutput) {
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
  Log::Info("[Application] Started with seed {}", seed);
  Random::SeedAll(seed);
  const auto build = options.skipLogo ? BuildMainScene : BuildLoadingScene;
  Scene::Instance->Load([build, options](Node& root) { build(root, options); });
}

// Saves are written at the end of a frame, and one may have come due since the last: in the background, say.
Application::~Application() { Scene::Instance->EndFrame(); }
