#pragma once

#include <vector>

#include "battle/cells/cell.h"
#include "core/record.h"

// One row of an aura's table: what the card adds at a field level, on top of its attribute. Rows go by their order;
// `Level` is for whoever edits the file.
struct FieldLevelData {
  int Level = 0;
  float Value = 0;

  RECORD(FieldLevelData, Level, Value)
};

using LevelTable = std::vector<FieldLevelData>;

inline bool CoversEveryLevel(const LevelTable& table) { return std::ssize(table) >= Cell::MaxFieldLevel; }
