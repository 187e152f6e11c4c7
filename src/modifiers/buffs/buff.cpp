/*
 * Builds the buffs and computes what each does to one kind of number. IBuff::Create picks the
 * class for a type; the buff then hears of kills, shots, spawns or ticks, which move its own
 * counters and timers, and answers questions from them. Some answers use up the counter they read,
 * so asking can change the next result, and an event has to be reported before the number that it
 * should affect is asked for.
 */
#include "modifiers/buffs/buff.h"

#include <unordered_map>

#include "battle/cells/cell.h"
#include "core/time.h"

namespace BuffSystem {
namespace {

using enum IBuff::ModifierType;

// The fraction is relative to the whole: 0.25 turns 100 into 125, -0.25 turns it into 75, and 0
// changes nothing.
float Amplified(float value, float fraction) { return value * (1 + fraction); }

// Tells whether the count has reached the step, and then starts it over.
bool UseUp(int& count, int step) {
  // What exceeds the step is dropped: a count of 7 with a step of 5 goes to 0, not 2.
  if (count < step) return false;
  count = 0;
  return true;
}

template <IBuff::ModifierType modifier>
class BuffOf : public IBuff {
 public:
  using IBuff::IBuff;
  ModifierType Modifier() const final { return modifier; }
};

// Always scales its number by one fraction of the data.
template <IBuff::ModifierType modifier, float BuffsData::*fraction>
class SteadyBuff final : public BuffOf<modifier> {
  using BuffOf<modifier>::BuffOf;

  float GetValue(float input) override { return Amplified(input, this->data.*fraction); }
};

// Always adds one number of the data.
template <IBuff::ModifierType modifier, int BuffsData::*amount>
class FlatBuff final : public BuffOf<modifier> {
  using BuffOf<modifier>::BuffOf;

  float GetValue(float input) override { return input + static_cast<float>(this->data.*amount); }
};

using AgilityBuff = SteadyBuff<CARDS_ATTACK_SPEED_AMPLIFY, &BuffsData::AgilityAttackSpeedAmplifyPercent>;
using DecisiveBlowBuff = SteadyBuff<CARDS_CRITICAL_DAMAGE_AMPLIFY, &BuffsData::DecisiveBlowCritDamageAmplify>;
using SlowdownBuff = SteadyBuff<UNITS_MOVESPEED_AMPLIFY, &BuffsData::SlowdownUnitsMovespeedAmplify>;
using GiantsWinnerBuff = SteadyBuff<BOSSES_INCOME_DAMAGE_AMPLIFY, &BuffsData::GiantsWinnerBossesIncomeDamageAmplify>;
using HeavyDutyBuff = SteadyBuff<CARDS_SHOOT_DAMAGE_APLIFY, &BuffsData::HeavyDutyCardsDamageAmplify>;
using MoreGoldBuff = SteadyBuff<COINS, &BuffsData::MoreGoldGoldAmplify>;
using AntimagicBuff = FlatBuff<BOSSES_ABILITY_COOLDOWN_AMPLIFY, &BuffsData::AntimagicBossesSpellIntervalAmplify>;
using GreedBuff = FlatBuff<BUFFS_PICK_AMOUNT_AMPLIFIER, &BuffsData::GreedBonusBuffsChooseCount>;

// Damage grows with every so many kills, without end.
class AccumulationBuff final : public BuffOf<CARDS_SHOOT_DAMAGE_APLIFY> {
  using BuffOf::BuffOf;

  void OnMonsterKilled() override { ++count_; }
  float GetValue(float input) override {
    // Whole division counts finished steps only: with 10 kills to a step, 27 kills give 2, and a
    // fraction of 0.05 then makes 100 into 110. The step must not be zero.
    const int steps = count_ / data.AccumulationMonstersKillToAmplify;
    return Amplified(input, data.AccumulationAmplifyPercent * static_cast<float>(steps));
  }

  int count_ = 0;
};

// After every so many shots from a cell, whichever cards fired them, its next hit is a heavy one.
class WellAimedBuff final : public BuffOf<CARDS_SHOOT_DAMAGE_APLIFY> {
  using BuffOf::BuffOf;

  void OnCardPreShoot(const Cell& cell) override {
    if (!cell.IsEmpty()) ++cellShoots_[&cell];
  }
  float GetCardDamage(float damage, const Cell& cell) override {
    // The test for an empty cell comes first, so such a cell neither gets an entry in the map nor
    // uses up its count. With an interval of 5, the fifth reported shot makes the next call for
    // that cell heavy.
    const bool isHeavy = !cell.IsEmpty() && UseUp(cellShoots_[&cell], data.WellAimedAmplifyShotsInterval);
    return isHeavy ? Amplified(damage, data.WellAimedDamageAmplifyPercent) : damage;
  }

  std::unordered_map<const Cell*, int> cellShoots_;
};

// Every so many kills add to the run's coins.
class CollectorBuff final : public BuffOf<COINS> {
  using BuffOf::BuffOf;

  void OnMonsterKilled() override {
    // Counted and paid on the kill itself, so GetValue can be asked repeatedly without loss: with
    // 10 kills to a step and 3 coins each, 30 kills add 9 from then on.
    if (UseUp(++unitsKilled_, data.CollectorMonstersKillToAmplify)) bonusGold_ += data.CollectorCoinsAmplify;
  }
  float GetValue(float input) override { return input + static_cast<float>(bonusGold_); }

  int unitsKilled_ = 0;
  int bonusGold_ = 0;
};

// More damage for a while after each boss.
class WinnerBuff final : public BuffOf<CARDS_SHOOT_DAMAGE_APLIFY> {
  using BuffOf::BuffOf;

  bool IsActive() const { return duration_ >= 0; }
  // A new boss restarts the time rather than adding to it: with a duration of 10 and 4 left, it is
  // 10 again, not 14.
  void OnBossKilled() override { duration_ = static_cast<float>(data.WinnerDuration); }
  void OnTick() override {
    if (IsActive()) duration_ -= Time::Delta();
  }
  float GetValue(float input) override {
    return IsActive() ? Amplified(input, data.WinnerCardsDamageAmplifyPercent) : input;
  }

  float duration_ = -1;
};

// Every so many kills, one pays more mana.
class NeedForManaBuff final : public BuffOf<MANA> {
  using BuffOf::BuffOf;

  void OnMonsterKilled() override { ++unitsKilled_; }
  // Asking spends the count, so this should be called once for each payment. Kills pile up between
  // calls but pay once: 12 kills with a step of 5 amplify a single call.
  float GetValue(float input) override {
    const bool isDue = UseUp(unitsKilled_, data.NeedForManaMonstersKillToAmplify);
    return isDue ? Amplified(input, data.NeedForManaManaAmplifyPercent) : input;
  }

  int unitsKilled_ = 0;
};

// Every so many monsters, one arrives weakened.
class KingPressureBuff final : public BuffOf<MONSTER_MAXHEALTH_AMPLIFY> {
  using BuffOf::BuffOf;

  void OnMonsterPreSpawn() override { ++monstersSpawned_; }
  // Expects OnMonsterPreSpawn for the same monster beforehand; with an interval of 4, the fourth
  // monster then gets the changed health. A fraction of -0.3 makes 200 into 140.
  float GetValue(float input) override {
    const bool isDue = UseUp(monstersSpawned_, data.KingPressureMonstersInterval);
    return isDue ? Amplified(input, data.KingPressureMonstersHealthAmplify) : input;
  }

  int monstersSpawned_ = 0;
};

// Free cards at a steady beat.
class ReinforcementBuff final : public BuffOf<CARDS_SPAWN> {
  using BuffOf::BuffOf;

  // Starts with a full wait; with the cooldown left at 0, the first question would already yield
  // cards.
  void OnCreated() override { cooldown_ = static_cast<float>(data.ReinforcementCooldown); }
  void OnTick() override {
    if (cooldown_ > 0) cooldown_ -= Time::Delta();
  }
  std::optional<CardsSpawnInfo> GetCardsSpawnInfo() override {
    if (cooldown_ > 0) return std::nullopt;
    // Restarts only when the cards are handed out, so however late the question comes, one batch
    // is waiting and the overdue time is not carried over.
    cooldown_ = static_cast<float>(data.ReinforcementCooldown);
    return CardsSpawnInfo{data.ReinforcementCardsSpawnCount, data.ReinforcementCardsLevel};
  }

  float cooldown_ = 0;
};

}  // namespace

std::unique_ptr<IBuff> IBuff::Create(const BuffsData& data, BuffType type) {
  using enum BuffType;
  switch (type) {
    case ACCUMULATION: return std::make_unique<AccumulationBuff>(data, type);
    case WELL_AIMED: return std::make_unique<WellAimedBuff>(data, type);
    case COLLECTOR: return std::make_unique<CollectorBuff>(data, type);
    case AGILITY: return std::make_unique<AgilityBuff>(data, type);
    case WINNER: return std::make_unique<WinnerBuff>(data, type);
    case ANTIMAGIC: return std::make_unique<AntimagicBuff>(data, type);
    case NEED_FOR_MANA: return std::make_unique<NeedForManaBuff>(data, type);
    case DECISIVE_BLOW: return std::make_unique<DecisiveBlowBuff>(data, type);
    case SLOWDOWN: return std::make_unique<SlowdownBuff>(data, type);
    case KING_PRESSURE: return std::make_unique<KingPressureBuff>(data, type);
    case REINFORCEMENT: return std::make_unique<ReinforcementBuff>(data, type);
    case GIANTS_WINNER: return std::make_unique<GiantsWinnerBuff>(data, type);
    case HEAVY_DUTY: return std::make_unique<HeavyDutyBuff>(data, type);
    case MORE_GOLD: return std::make_unique<MoreGoldBuff>(data, type);
    case GREED: return std::make_unique<GreedBuff>(data, type);
  }
  // Reached only by a value that matches no case, such as a stray number cast to BuffType.
  throw std::invalid_argument("There is no such buff");
}

}  // namespace BuffSystem
