#pragma once

#include "core/record.h"

// The saved form of `SeasonPass::Progress`.
struct SeasonPassData {
  // TODO(unbuilt)

  RECORD(SeasonPassData)
};
