#pragma once

#include <memory>

#include "core/single.h"
#include "engine/scene/component.h"

struct AllSaveData;

// Carries the player state to and from the cloud saved game.
class SaveController final : public Component, public Single<SaveController> {
 public:
  // At start-up a snapshot replaces the local state at once; from the settings, the player chooses.
  enum class LoadReason { StartUp, Settings };

  // Asks for an upload at the end of the frame.
  static void ScheduleSave() { _saveScheduled = true; }
  static bool IsSaveScheduled() { return _saveScheduled; }
  static void Load(LoadReason reason);

  // The last snapshot read from the cloud.
  static inline std::shared_ptr<AllSaveData> SaveData;

 private:
  static const class ResetEachRun reset_;

  static inline bool _saveScheduled = false;
};
