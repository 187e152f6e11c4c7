#pragma once

class Player;

namespace SkillSystem {

// What one participant's skills change in a match. The battle reaches it through `Player::Skills`.
class InGameSkills {
 public:
  // The participant's entry in the skills database.
  static InGameSkills& Of(const Player& player);

  float GetCardDamage(float damage, int fieldLevel) const;
  float GetDamageToBoss(float damage) const;
  float GetCooldown(float cooldown) const;
  // Both in percent.
  float GetCritChance(float chance) const;
  float GetCritDamage(float critPercent) const;

  float GetMonsterHealth(float health) const;
  float GetMoveSpeed(float speed) const;

  int GetInitialManaAmount(int mana) const;
  int GetCardManaCost(int cost) const;
  int GetManaForKillingMonster(int mana) const;
  // These two pay the participant.
  void GiveManaForKillingMonsterWithCrit();
  void OnCardsMerged();
};

}  // namespace SkillSystem
