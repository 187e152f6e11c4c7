#pragma once

#include "core/record.h"

// The saved form of `PlayerEqualityEvents`.
struct EqualityData {
  // TODO(unbuilt)

  RECORD(EqualityData)
};
