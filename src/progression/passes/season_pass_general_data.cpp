#include "progression/passes/season_pass_general_data.h"

#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"

int SeasonPass::GeneralData::GetMoneyBoxMaxStars() const {
  using SkillSystem::Effects::Economic::IEffectMoneyBoxMaxStarsModifier;
  return SkillSystem::SkillsDatabase::Modify(&IEffectMoneyBoxMaxStarsModifier::GetMoneyBoxMaxStars, MoneyBoxMaxStars);
}
