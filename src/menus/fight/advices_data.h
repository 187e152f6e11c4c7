#pragma once

#include <string>
#include <vector>

#include "core/record.h"

// The text keys of the advice that is shown before a match: assets/data/advices.json.
struct AdvicesData {
  void Validate() const {
    Require(!PvpAdvices.empty() && !PveAdvices.empty() && !SoloAdvices.empty(), "each mode needs some advice");
  }

  std::vector<std::string> PvpAdvices;
  std::vector<std::string> PveAdvices;
  std::vector<std::string> SoloAdvices;
  RECORD(AdvicesData, PvpAdvices, PveAdvices, SoloAdvices)
};
