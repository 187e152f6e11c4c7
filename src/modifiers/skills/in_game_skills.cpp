/*
 * Boils a list of skill progresses down to plain numbers once, at construction, so that the
 * battle's questions later cost only a multiplication or an addition. `Take` fills the fields, and
 * the getters here and in the header apply them without touching the progresses again. Mana is the
 * exception to this passive role: crits, merges and a timed routine pay it straight to the player.
 */
#include "modifiers/skills/in_game_skills.h"

#include "battle/game.h"
#include "battle/player.h"
#include "core/math.h"
#include "core/random.h"
#include "core/time.h"
#include "modifiers/skills/skills_database.h"

namespace SkillSystem {

InGameSkills& InGameSkills::Of(const Player& player) {
  return SkillsDatabase::InGameSkillsOf(player.IsLocal() ? *Game::Player : *Game::Enemy);
}

InGameSkills::InGameSkills(SkillsDatabase& database, Player& player, const SkillProgresses& progresses)
    : _player(player) {
  Take(progresses);
  // Has to follow `Take`, which sets both values. If either is zero or below, no routine starts.
  if (_manaInterval > 0 && _manaPerInterval > 0) _manaIntervalProcess = database.Start(PayManaAtIntervals());
}

void InGameSkills::Take(const SkillProgresses& progresses) {
  using namespace Effects::InGame;
  // `Modifier` is deduced from the member pointer, so each call below selects its effects by
  // interface. When no skill has such an effect, the field keeps the neutral value that the header
  // gives it.
  const auto take = [&]<class Value, class Modifier>(Value& field, Value (Modifier::*query)() const) {
    SkillsDatabase::GetModifiersInList<Modifier>(progresses,
                                                 [&](const Modifier& effect) { field = (effect.*query)(); });
  };
  take(_unitsMoveSpeedMultiplier, &IEffectUnitsMoveSpeedModifier::GetMultiplier);
  take(_attackSpeedMultiplier, &IEffectAttackSpeedModifier::GetMultiplier);
  take(_additionalCritChance, &IEffectCritChanceModifier::GetChance);
  take(_additionalCritDamage, &IEffectCritDamageModifier::GetDamage);
  take(_additionalDamageForCardsWithRank, &IEffectCardsWithRankDamageModifier::GetMultiplier);
  take(_additionalDamageRankRange, &IEffectCardsWithRankDamageModifier::GetRankRange);
  take(_monstersHealthMultiplier, &IEffectMonstersHealthModifier::GetMultiplier);
  take(_bossesIncomeDamageMultiplier, &IEffectBossIncomeDamageModifier::GetMultiplier);
  take(_additionalDamageForAllCards, &IEffectAllCardsDamageModifier::GetMultiplier);
  take(_manaForKillingMonsterWithCrit, &IEffectCritKillManaModifier::GetMana);
  take(_initialAdditionalMana, &IEffectInitialManaModifier::GetMana);
  take(_cardsManaCostMultiplier, &IEffectCardManaCostModifier::GetMultiplier);
  take(_randomManaForMergingCardsChance, &IEffectCardsMergingRandomMana::GetChance);
  take(_randomManaForMergingCardsAmount, &IEffectCardsMergingRandomMana::GetMana);
  take(_additionalManaForMergingCardsAmount, &IEffectMergingCardsAdditionalMana::GetMana);
  take(_manaForKillingMonstersMultiplier, &IEffectManaForKillingMonsterModifier::GetMultiplier);
  take(_manaPerInterval, &IEffectManaPerIntervalModifier::GetManaPerInterval);
  take(_manaInterval, &IEffectManaPerIntervalModifier::GetIntervalInSeconds);
}

float InGameSkills::GetCardDamage(float damage, int fieldLevel) const {
  const float forRank = _additionalDamageRankRange.Contains(fieldLevel) ? _additionalDamageForCardsWithRank : 0;
  // The two bonuses add up and do not compound: 100 damage with 0.1 for all cards and 0.2 for the
  // rank gives 100 * 1.3 = 130, not 132.
  return damage * (1 + _additionalDamageForAllCards + forRank);
}

int InGameSkills::GetCardManaCost(int cost) const {
  return Truncate(static_cast<float>(cost) * _cardsManaCostMultiplier);
}

int InGameSkills::GetManaForKillingMonster(int mana) const {
  return Truncate(static_cast<float>(mana) * _manaForKillingMonstersMultiplier);
}

void InGameSkills::GiveManaForKillingMonsterWithCrit() { _player.AddEnergy(_manaForKillingMonsterWithCrit); }

void InGameSkills::OnCardsMerged() {
  // The amount is tested first, so no random number is drawn when no skill offers this mana. The
  // fixed bonus below does not depend on the roll, and one merge can pay both.
  if (_randomManaForMergingCardsAmount > 0 && Random::Rules().Value() < _randomManaForMergingCardsChance) {
    _player.AddEnergy(_randomManaForMergingCardsAmount);
  }
  if (_additionalManaForMergingCardsAmount != 0) _player.AddEnergy(_additionalManaForMergingCardsAmount);
}

Routine InGameSkills::PayManaAtIntervals() {
  float remaining = _manaInterval;
  while (Game::GameStarted) {
    // Outside play, or while objects are frozen, the countdown keeps its value and later goes on
    // from there.
    if (Game::IsPlaying() && !Game::ObjectsFrozen) {
      // The test comes before the subtraction, so a payment falls in the frame after the countdown
      // drops below zero. With an interval of 5 and frames of 0.5, frame 10 reaches 0, frame 11
      // reaches -0.5 and frame 12 pays.
      if (remaining < 0) {
        _player.AddEnergy(_manaPerInterval);
        remaining = _manaInterval;
      }
      remaining -= Time::Delta();
    }
    co_await NextFrame();
  }
}

}  // namespace SkillSystem
