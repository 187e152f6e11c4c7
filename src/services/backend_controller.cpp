#include "services/backend_controller.h"

#include "core/reset_each_run.h"

namespace {

const ResetEachRun reset(BackendController::Banned);

}  // namespace
