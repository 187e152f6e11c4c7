#include "app/application.h"

#include <random>

#include "app/main_scene.h"
#include "app/tool_scenes.h"
#include "core/random.h"
#include "engine/scene/scene.h"
#include "gamedata/save/local_save_manager.h"

namespace {

// The backend lies beside the data folder, so that a second data folder next to it is a second device.
PlatformOptions PlatformOptionsFor(const Options& options, const DataFolder& dataFolder) {
  PlatformOptions platform = options.platform;
  platform.dataFolder = std::filesystem::canonical(dataFolder.Path());
  platform.language = options.language;
  if (platform.backendFile.empty())
    platform.backendFile = platform.dataFolder.parent_path() / "mergehold-backend.sqlite";
  return platform;
}

// A step that a stop interrupted may hold the preferences too, so it is finished before they are read.
std::filesystem::path PreferencesFile(const DataFolder& dataFolder) {
  LocalSaveManager::FinishInterruptedStep();
  return dataFolder.Path() / LocalSaveManager::PreferencesPath;
}

}  // namespace

Application::Application(const Options& options, Audio::Output audioOutput)
    : dataFolder_(options.dataDir.empty() ? DataFolder::DefaultFor("mergehold") : options.dataDir),
      logFile_(dataFolder_.Path() / "log.txt"),
      preferences_(PreferencesFile(dataFolder_),
                   [](std::string content) { LocalSaveManager::WritePreferences(std::move(content)); }),
      platform_(PlatformOptionsFor(options, dataFolder_)),
      engine_(audioOutput) {
  engine_.OnStepBegin.Connect(steps_, [] { LocalSaveManager::BeginStep(); });
  engine_.OnStepEnd.Connect(steps_, [] { LocalSaveManager::CommitStep(); });
  engine_.OnFrameBegin.Connect(platform_, &Platform::Update);
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
  Log::Info("[Application] Started with seed {}", seed);
  Random::SeedAll(seed);
  if (!options.tool.empty()) {
    Scene::Instance->Load(ToolSceneBuilder(options.tool));
  } else {
    Scene::Instance->Load(options.skipLogo ? BuildMainScene : BuildLoadingScene);
  }
}

// Saves are written at the end of a frame, and one may have come due since the last: in the background, say.
Application::~Application() {
  LocalSaveManager::BeginStep();
  Scene::Instance->EndFrame();
  LocalSaveManager::CommitStep();
}
