#pragma once

#include "core/record.h"

// The saved form of `PlayerVIPPass`.
struct VipPassData {
  // TODO(unbuilt)

  RECORD(VipPassData)
};
