/*
 * Finds a skill's effect and price by level in a table where index n describes level n + 1, with
 * level 0 kept apart in `zeroEffect`.
 */
#include "modifiers/skills/skill.h"

#include <algorithm>

namespace SkillSystem {

IEffectData& SkillData::GetEffect(int level) const {
  // With three levels, level 2 reads index 1, and level 5 is capped to 3 and reads index 2.
  return level <= 0 ? zeroEffect.Effect : levels[std::min(level, MaxLevel()) - 1].Effect;
}

int SkillData::GetLevelUpPrice(int level) const { return level >= 0 && level < MaxLevel() ? levels[level].Price : 0; }

void SkillData::Validate() const {
  Require(!levels.empty(), "a skill needs a level");
  for (const LevelData& level : levels) {
    Require(level.Price > 0, "a level's price must be above 0");
    Require(level.Effect.Type == zeroEffect.Effect.Type, "all levels of a skill must have one effect type");
  }
}

}  // namespace SkillSystem
