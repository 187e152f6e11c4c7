/*
 * Applies the skills' modifiers to the configured moneybox capacity, and rejects settings that
 * would leave the refill or the price of a level without a meaning.
 */
#include "progression/passes/season_pass_general_data.h"

#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"

int SeasonPass::GeneralData::GetMoneyBoxMaxStars() const {
  using SkillSystem::Effects::Economic::IEffectMoneyBoxMaxStarsModifier;
  return SkillSystem::SkillsDatabase::Modify(&IEffectMoneyBoxMaxStarsModifier::GetMoneyBoxMaxStars, MoneyBoxMaxStars);
}

void SeasonPass::GeneralData::Validate() const {
  Require(MoneyBoxMaxStars >= 0 && MoneyBoxStarsIncome >= 0, "the moneybox cannot hold or earn fewer than 0 stars");
  // The moneybox refill divides the elapsed seconds by this number.
  Require(MoneyBoxStarsIncomeInterval > 0, "the moneybox needs a refill interval");
  Require(SeasonPassLevelUpCrystalsCost > 0, "a level must cost crystals");
}
