#include "gamedata/save/save_controller.h"

#include "core/reset_each_run.h"

const ResetEachRun SaveController::reset_(SaveData, _saveScheduled);

void SaveController::Load(LoadReason) {
  // TODO(unbuilt)
}
