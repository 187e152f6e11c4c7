#include "modifiers/skills/skills_database.h"

#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"

namespace SkillSystem {

std::span<const std::shared_ptr<const Effects::IEffectModifier>> SkillsDatabase::PlayerEffects() {
  if (!PlayerData::Skills) return {};
  return PlayerData::Skills->CurrentEffects;
}

}  // namespace SkillSystem
