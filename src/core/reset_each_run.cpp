/*
 * Keeps callbacks that `ResetAll` runs in the order they were added.
 */
#include "core/reset_each_run.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so globals in other files can register during static initialization.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ResetEachRun::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetEachRun::ResetAll() {
  for (const auto& reset : Resets()) reset();
}
