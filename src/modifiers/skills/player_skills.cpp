#include "modifiers/skills/player_skills.h"

#include "modifiers/skills/skills_data.h"

namespace SkillSystem {

PlayerSkills::PlayerSkills(const Location::Save::SkillsData*) {
  // TODO(unbuilt)
}

void PlayerSkills::Save(bool) const {
  // TODO(unbuilt)
}

Location::Save::SkillsData PlayerSkills::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerSkills::AddPoints(int, std::optional<Vec2>) {
  // TODO(unbuilt)
}

}  // namespace SkillSystem
