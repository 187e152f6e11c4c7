#include "modifiers/skills/skills_database.h"

#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"

namespace SkillSystem {

const ISkill* SkillsDatabase::SkillTreeEntry() {
  // TODO(unbuilt)
  return nullptr;
}

void SkillsDatabase::SetEnemySkills(const std::vector<std::shared_ptr<SkillProgress>>&) {
  // TODO(unbuilt)
}

std::span<const std::shared_ptr<const Effects::IEffectModifier>> SkillsDatabase::PlayerEffects() {
  if (!PlayerData::Skills) return {};
  return PlayerData::Skills->CurrentEffects;
}

}  // namespace SkillSystem
