#pragma once

#include "core/record.h"

// The saved form of `MainPlayerData::PlayerCrafting`.
struct CraftingData {
  // TODO(unbuilt)

  RECORD(CraftingData)
};
