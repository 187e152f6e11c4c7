/*
 * Turns an effect's data into an object that answers through one narrow interface.
 * CreateModifierInstance picks a class by type, and the shared base copies the numbers and offers
 * them as percentages, factors or whole amounts. Match effects mostly hand out a number for the
 * caller to apply, while economic ones take an amount and return it changed. Two economic effects
 * also act on the player's data when a level rises or the skill is reset. Validate guards the
 * attributes that some types read by position.
 */
#include "modifiers/skills/effect_data.h"

#include <fmt/format.h>

#include "core/math.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/in_game_modifiers.h"
#include "progression/passes/season_pass_progress.h"

namespace SkillSystem::Effects {
namespace {

// An effect's numbers, in the forms that the kinds need. All arithmetic is in single precision.
class Effect : public IEffectModifier {
 public:
  // Copies the numbers out, so the modifier does not depend on the data's lifetime.
  explicit Effect(IEffectData& data) : value_(data.MainAttribute().Value) {
    for (IEffectAttribute& attribute : data.Attributes()) extras_.push_back(attribute.Value);
  }

 protected:
  // The fraction is dropped after the multiplication: 90 at a factor of 0.75 gives 67.5, hence 67.
  static int Scale(int amount, float factor) { return Truncate(factor * static_cast<float>(amount)); }

  float Value() const { return value_; }
  // Throws std::out_of_range when the attribute is absent. EffectData::Validate demands as many as
  // each type reads.
  float Extra(std::size_t index) const { return extras_.at(index); }
  int Whole() const { return Truncate(value_); }
  // A value of 25 gives a Share of 0.25, a Less of 0.75 and a More of 1.25.
  float Share() const { return value_ / 100; }
  // Cuts the value before dividing: 12.5 gives 0.12, where Share gives 0.125.
  float WholeShare() const { return static_cast<float>(Whole()) / 100; }
  float Less() const { return 1 - Share(); }
  float More() const { return 1 + Share(); }

  // What this level adds to the one before it.
  int GainOver(const IEffectModifier* previous) const {
    // typeid compares the dynamic types, which is what makes the static_cast below valid. A null
    // or a different kind counts as 0, so a first level of 10 gains 10, and going from 10 to 15
    // gains 5.
    const bool isSameKind = previous && typeid(*previous) == typeid(*this);
    return Whole() - (isSameKind ? static_cast<const Effect*>(previous)->Whole() : 0);
  }

 private:
  float value_;
  std::vector<float> extras_;
};

}  // namespace

namespace InGame {
namespace {

struct UnitsMoveSpeedDecrease final : Effect, IEffectUnitsMoveSpeedModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Less(); }
};

// The factor shortens the cooldown, so it falls as the value rises: 25 leaves 0.75 of the wait,
// which is a third more attacks.
struct AttackSpeedIncrease final : Effect, IEffectAttackSpeedModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Less(); }
};

// Passed on as percentage points: 15 stays 15 and does not become 0.15.
struct CritChanceIncrease final : Effect, IEffectCritChanceModifier {
  using Effect::Effect;
  float GetChance() const override { return Value(); }
};

struct CritDamageIncrease final : Effect, IEffectCritDamageModifier {
  using Effect::Effect;
  float GetDamage() const override { return Value(); }
};

// Values of 10, 1 and 3 add a share of 0.1 on field levels 1 to 3. The first extra is the low end
// and the second the high end.
struct CardsWithRankDamageIncrease final : Effect, IEffectCardsWithRankDamageModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Share(); }
  RankRange GetRankRange() const override { return {Truncate(Extra(0)), Truncate(Extra(1))}; }
};

struct MonstersHealthDecrease final : Effect, IEffectMonstersHealthModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Less(); }
};

// A full factor, 1.25 for a value of 25, unlike the two card damage effects, which return only the
// added share.
struct BossIncomingDamageIncrease final : Effect, IEffectBossIncomeDamageModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return More(); }
};

struct AllCardsDamageIncrease final : Effect, IEffectAllCardsDamageModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Share(); }
};

struct ManaForKillingMonsterWithCrit final : Effect, IEffectCritKillManaModifier {
  using Effect::Effect;
  int GetMana() const override { return Whole(); }
};

struct InitialMana final : Effect, IEffectInitialManaModifier {
  using Effect::Effect;
  int GetMana() const override { return Whole(); }
};

struct CardManaCostDecrease final : Effect, IEffectCardManaCostModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return Less(); }
};

// The main value is the chance in percent and the first extra is the mana: 30 and 20 mean a chance
// of 0.3 for 20 mana.
struct CardsMergingRandomMana final : Effect, IEffectCardsMergingRandomMana {
  using Effect::Effect;
  float GetChance() const override { return Share(); }
  int GetMana() const override { return Truncate(Extra(0)); }
};

struct CardsMegingAdditionalMana final : Effect, IEffectMergingCardsAdditionalMana {
  using Effect::Effect;
  int GetMana() const override { return Whole(); }
};

// The mana is cut to a whole number but the seconds keep their fraction. Validate demands a period
// above 0.
struct ManaPerInterval final : Effect, IEffectManaPerIntervalModifier {
  using Effect::Effect;
  int GetManaPerInterval() const override { return Whole(); }
  float GetIntervalInSeconds() const override { return Extra(0); }
};

struct ManaForKillingMonstersIncrease final : Effect, IEffectManaForKillingMonsterModifier {
  using Effect::Effect;
  float GetMultiplier() const override { return More(); }
};

}  // namespace
}  // namespace InGame

namespace Economic {
namespace {

// A craft of 3600 seconds at a value of 25 takes 2700.
struct CraftingTimeReduction final : Effect, IEffectCraftingTimeModifier {
  using Effect::Effect;
  int GetCraftingTime(int seconds) const override { return Scale(seconds, Less()); }
};

// The room that a level adds comes filled.
struct MoneyBoxCapacityIncrease final : Effect, IEffectMoneyBoxMaxStarsModifier {
  using Effect::Effect;
  int GetMoneyBoxMaxStars(int stars) const override { return stars + Whole(); }
  void LevelIncreased(const IEffectModifier* previous) const override {
    // Fills only the room this level adds: the full value would count the previous level's room
    // again.
    PlayerData::SeasonPass->FillMoneyBox(GainOver(previous));
  }
  void SkillReset() const override { PlayerData::SeasonPass->UpdateMoneyBox(); }
};

struct MatchCoinsRewardIncrease final : Effect, IEffectMatchCoinsRewardModifier {
  using Effect::Effect;
  // A fraction of a percent is ignored: 25.5 turns 1000 coins into 1250, not 1255.
  int GetCoinsReward(int coins) const override { return Scale(coins, 1 + WholeShare()); }
};

struct CardsLevelUpCostReduction final : Effect, IEffectCardsLevelUpCostModifier {
  using Effect::Effect;
  // Here the fraction of a percent counts: 12.5 brings a cost of 1000 down to 875.
  int GetCost(int coins) const override { return Scale(coins, Less()); }
};

struct FriendshipPointsIncrease final : Effect, IEffectFriendshipPointsModifier {
  using Effect::Effect;
  // Small amounts can stay as they were: 3 points at a value of 25 give 3.75, cut to 3.
  int GetPoints(int points) const override { return Scale(points, 1 + WholeShare()); }
};

struct NewCardsChestDropChanceIncrease final : Effect, IEffectNewCardsChestDropChanceModifier {
  using Effect::Effect;
  // Adds percentage points instead of multiplying: a value of 5 lifts a chance of 0.1 to 0.15.
  float GetChance(float chance) const override { return WholeShare() + chance; }
};

// The games that a level adds can be played at once.
struct PveAndSoloAvailableGamesIncrease final : Effect, IEffectPveAndSoloGamesModifier {
  using Effect::Effect;
  int GetGamesCount(int count) const override { return count + Whole(); }
  void LevelIncreased(const IEffectModifier* previous) const override {
    // PVE and solo each get the whole gain: going from 1 to 3 adds two games to both.
    PlayerData::Timings->AddPveMaxGames(GainOver(previous));
    PlayerData::Timings->AddSoloMaxGames(GainOver(previous));
  }
  void SkillReset() const override { PlayerData::Timings->UpdateAvailableGamesCount(); }
};

}  // namespace
}  // namespace Economic
}  // namespace SkillSystem::Effects

namespace SkillSystem {

std::string EffectData::AttributeData::GetValueText() const {
  // Indexed by ValueType, so the order must match Unit, Percent, Time. A percent of 12.5 reads
  // "12.5%".
  constexpr std::array kSuffixes{"", "%", "s"};
  return fmt::format("{0}{1}", Value, kSuffixes.at(static_cast<std::size_t>(Type)));
}

std::shared_ptr<const Effects::IEffectModifier> EffectData::CreateModifierInstance() const {
  using namespace Effects;
  using enum EffectType;
  // Every enumerator has a case and there is no default, so a compiler that warns about unhandled
  // enumerators will point out a new type left out here.
  switch (Type) {
    case MonstersMoveSpeedDecrease: return std::make_shared<InGame::UnitsMoveSpeedDecrease>(*this);
    case AttackSpeedAmplify: return std::make_shared<InGame::AttackSpeedIncrease>(*this);
    case CriticalChanceAmplify: return std::make_shared<InGame::CritChanceIncrease>(*this);
    case CriticalDamageAmplify: return std::make_shared<InGame::CritDamageIncrease>(*this);
    case DamageAmplifyDependingOnRank: return std::make_shared<InGame::CardsWithRankDamageIncrease>(*this);
    case MonsterHealthDecrease: return std::make_shared<InGame::MonstersHealthDecrease>(*this);
    case DamageToBossesAmplify: return std::make_shared<InGame::BossIncomingDamageIncrease>(*this);
    case DamageAmplify: return std::make_shared<InGame::AllCardsDamageIncrease>(*this);
    case MonsterCritKillPlusMana: return std::make_shared<InGame::ManaForKillingMonsterWithCrit>(*this);
    case StartManaIncrease: return std::make_shared<InGame::InitialMana>(*this);
    case CardManacostDecrease: return std::make_shared<InGame::CardManaCostDecrease>(*this);
    case MergingCardsPlusManaChance: return std::make_shared<InGame::CardsMergingRandomMana>(*this);
    case MergingCardsPlusManaAlways: return std::make_shared<InGame::CardsMegingAdditionalMana>(*this);
    case PlusManaPerInterval: return std::make_shared<InGame::ManaPerInterval>(*this);
    case MonsterKillPlusManaAmplify: return std::make_shared<InGame::ManaForKillingMonstersIncrease>(*this);
    case RuneCraftDurationDecrease: return std::make_shared<Economic::CraftingTimeReduction>(*this);
    // The enumerator and the class share a name. The Economic:: prefix selects the class, since
    // the bare name means the enumerator here.
    case MoneyBoxCapacityIncrease: return std::make_shared<Economic::MoneyBoxCapacityIncrease>(*this);
    case MatchRewardCoinsIncrease: return std::make_shared<Economic::MatchCoinsRewardIncrease>(*this);
    case CardsLevelUpCostDecrease: return std::make_shared<Economic::CardsLevelUpCostReduction>(*this);
    case FriendshipPointsPVEIncrease: return std::make_shared<Economic::FriendshipPointsIncrease>(*this);
    case NewCardsChestsDropChanceIncrease: return std::make_shared<Economic::NewCardsChestDropChanceIncrease>(*this);
    case PVEandSoloMatchesAvailableGamesCountIncrease:
      return std::make_shared<Economic::PveAndSoloAvailableGamesIncrease>(*this);
  }
  return nullptr;
}

void EffectData::Validate() const {
  using enum EffectType;
  const bool needsOne = Type == MergingCardsPlusManaChance || Type == PlusManaPerInterval;
  // These counts mirror the Extra(0) and Extra(1) calls of the classes above, so a class that
  // reads another extra needs its count raised here. Surplus attributes are accepted.
  const std::size_t needed = Type == DamageAmplifyDependingOnRank ? 2 : needsOne ? 1 : 0;
  Require(attributes.size() >= needed, "the effect lacks an attribute that its type needs");
  // Must follow the count check: front() needs an element, and only this type gets as far as
  // reading it.
  Require(Type != PlusManaPerInterval || attributes.front().Value > 0, "the period must be above 0");
}

}  // namespace SkillSystem
