#pragma once

#include "core/record.h"

namespace Location::Save {

// The saved form of `SkillSystem::PlayerSkills`.
struct SkillsData {
  // TODO(unbuilt)

  RECORD(SkillsData)
};

}  // namespace Location::Save
