#pragma once

#include "core/record.h"

// The saved form of `PlayerQuests`.
struct QuestsData {
  // TODO(unbuilt)

  RECORD(QuestsData)
};
