#include "progression/passes/season_pass_controller.h"

#include "core/reset_each_run.h"

namespace SeasonPass {
namespace {

const ResetEachRun reset(Controller::CurrentSeason, Controller::NextSeason);

}  // namespace

void Controller::LoadActualData() {
  // TODO(unbuilt)
}

}  // namespace SeasonPass
