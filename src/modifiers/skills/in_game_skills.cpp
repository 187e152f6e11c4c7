#include "modifiers/skills/in_game_skills.h"

namespace SkillSystem {

// TODO(unbuilt): nobody has skills yet.
InGameSkills& InGameSkills::Of(const Player&) {
  static InGameSkills none;
  return none;
}

float InGameSkills::GetCardDamage(float damage, int) const { return damage; }
float InGameSkills::GetDamageToBoss(float damage) const { return damage; }
float InGameSkills::GetCooldown(float cooldown) const { return cooldown; }
float InGameSkills::GetCritChance(float chance) const { return chance; }
float InGameSkills::GetCritDamage(float critPercent) const { return critPercent; }
float InGameSkills::GetMonsterHealth(float health) const { return health; }
float InGameSkills::GetMoveSpeed(float speed) const { return speed; }
int InGameSkills::GetInitialManaAmount(int mana) const { return mana; }
int InGameSkills::GetCardManaCost(int cost) const { return cost; }
int InGameSkills::GetManaForKillingMonster(int mana) const { return mana; }
void InGameSkills::GiveManaForKillingMonsterWithCrit() {}
void InGameSkills::OnCardsMerged() {}

}  // namespace SkillSystem
