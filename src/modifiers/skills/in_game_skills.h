#pragma once

#include "core/routine.h"
#include "modifiers/skills/in_game_modifiers.h"
#include "modifiers/skills/skill_progress.h"

class Player;

namespace SkillSystem {

class SkillsDatabase;

// What one participant's skills change in a match, folded into plain numbers as the match is prepared. Of two skills
// of one kind the later decides, even at level 0. The battle reaches it through `Player::Skills`.
class InGameSkills {
 public:
  // The participant's entry in the skills database.
  static InGameSkills& Of(const Player& player);

  InGameSkills(SkillsDatabase& database, Player& player, const SkillProgresses& progresses);
  InGameSkills(const InGameSkills&) = delete;
  InGameSkills& operator=(const InGameSkills&) = delete;
  ~InGameSkills() { OnGameEnd(); }

  float GetCardDamage(float damage, int fieldLevel) const;
  float GetDamageToBoss(float damage) const { return damage * _bossesIncomeDamageMultiplier; }
  float GetCooldown(float cooldown) const { return cooldown * _attackSpeedMultiplier; }
  // Both in percent.
  float GetCritChance(float chance) const { return chance + _additionalCritChance; }
  float GetCritDamage(float critPercent) const { return critPercent + _additionalCritDamage; }

  float GetMonsterHealth(float health) const { return health * _monstersHealthMultiplier; }
  float GetMoveSpeed(float speed) const { return speed * _unitsMoveSpeedMultiplier; }

  int GetInitialManaAmount(int mana) const { return mana + _initialAdditionalMana; }
  int GetCardManaCost(int cost) const;
  int GetManaForKillingMonster(int mana) const;
  // These two pay the participant.
  void GiveManaForKillingMonsterWithCrit();
  void OnCardsMerged();

  void OnGameEnd() { _manaIntervalProcess.Stop(); }

 private:
  void Take(const SkillProgresses& progresses);
  Routine PayManaAtIntervals();

  float _unitsMoveSpeedMultiplier = 1;
  float _attackSpeedMultiplier = 1;
  float _additionalCritChance = 0;
  float _additionalCritDamage = 0;
  float _additionalDamageForCardsWithRank = 0;
  Effects::InGame::RankRange _additionalDamageRankRange;
  float _monstersHealthMultiplier = 1;
  float _bossesIncomeDamageMultiplier = 1;
  float _additionalDamageForAllCards = 0;
  int _manaForKillingMonsterWithCrit = 0;
  int _initialAdditionalMana = 0;
  float _cardsManaCostMultiplier = 1;
  int _randomManaForMergingCardsAmount = 0;
  float _randomManaForMergingCardsChance = 0;
  int _additionalManaForMergingCardsAmount = 0;
  float _manaInterval = 0;  // Seconds.
  int _manaPerInterval = 0;
  float _manaForKillingMonstersMultiplier = 1;
  RoutineHandle _manaIntervalProcess;
  Player& _player;
};

}  // namespace SkillSystem
