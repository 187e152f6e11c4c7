#pragma once

#include "app/options.h"
#include "core/data_folder.h"
#include "core/log.h"
#include "core/owner.h"
#include "core/preferences.h"
#include "engine/engine.h"
#include "platform/platform.h"

// One run of the game, from taking its data folder to letting go of it. Everything that lasts for a run hangs from
// this object, so one process can start the game, close it and start it again.
//
// Whoever creates it has created a `Clock` first, and gives the engine its frames: the window, a tool or a test.
class Application {
 public:
  // Throws, with one line for the player, when the game cannot start. The first frame builds the first scene.
  Application(const Options& options, Audio::Output audioOutput);
  ~Application();

  Engine& GetEngine() { return engine_; }

 private:
  DataFolder dataFolder_;
  LogFile logFile_;
  Preferences preferences_;
  Platform platform_;
  Engine engine_;
  // What each step of the engine writes of the player's records reaches the disk as one.
  Owner steps_;
};
