/*
 * Turns the length of a run into runes: it picks the tier that the time reached and tries that
 * tier's entries against their chances. `Init` has to run once `rewards` is filled and before the
 * first `Roll`, since tiers are looked up in the sorted copy. Failed tries are counted in the
 * preferences by rarity, so an entry in one tier carries on the count that another tier's entry of
 * that rarity left.
 */
#include "progression/crafting/crafting_rewards_data.h"

#include <algorithm>
#include <set>

#include "core/preferences.h"
#include "core/random.h"
#include "progression/crafting/crafting_database.h"

namespace Crafting {

std::string RewardsData::Reward::RuneInfo::TriesKeyOf(::RuneRarity rarity) {
  static constexpr std::array<const char*, 4> keys{"rl_rw_usual", "rl_rw_rare", "rl_rw_epic", "rl_rw_leg"};
  return keys.at(static_cast<int>(rarity));
}

float RewardsData::Reward::RuneInfo::Chance() const {
  // Nothing caps the sum: 0.25 with 0.25 a try reaches 1 after three failures and 1.25 after four,
  // and `Roll` drops on both.
  return chance + escalatingChance * static_cast<float>(triesCount());
}

int RewardsData::Reward::RuneInfo::triesCount() const {
  return HasEscalatingChance() ? Preferences::GetInt(TriesKeyOf(RuneRarity)) : 0;
}

void RewardsData::Reward::RuneInfo::OnDrop() const {
  if (HasEscalatingChance()) Preferences::SetInt(TriesKeyOf(RuneRarity), 0);
}

void RewardsData::Reward::RuneInfo::OnDropSkipped() const {
  if (!HasEscalatingChance()) return;
  const int tries = triesCount();
  // Once the chance is certain, more failures are not possible; the cap only keeps the count from overflowing.
  if (tries < std::numeric_limits<int>::max()) Preferences::SetInt(TriesKeyOf(RuneRarity), tries + 1);
}

void RewardsData::Validate() const {
  Require(!rewards.empty(), "there are no drop tiers");
  for (const Reward& tier : rewards) {
    std::set<::RuneRarity> rarities;
    for (const Reward::RuneInfo& info : tier.Runes) {
      const std::string where = "the tier at " + std::to_string(tier.MinimumTime) + " s";
      Require(rarities.insert(info.RuneRarity).second, where + " names a rarity twice");
      Require(0 <= info.AmountRange[0] && info.AmountRange[0] <= info.AmountRange[1],
              where + " needs an amount range from 0 up");
      Require(info.chance >= 0 && info.escalatingChance >= 0 && info.MinChanceNeeded >= 0,
              where + " has a negative chance");
    }
  }
}

void RewardsData::Init() {
  Rewards = rewards;
  std::ranges::sort(Rewards, {}, &Reward::MinimumTime);
}

const RewardsData::Reward& RewardsData::GetReward(float seconds) const {
  // Searches from the longest tier down, so the first hit is the highest one reached: with tiers
  // at 0, 60 and 300 s, 200 s gives the one at 60.
  const auto reached = std::ranges::find_if(Rewards.rbegin(), Rewards.rend(), [seconds](const Reward& tier) {
    return seconds >= static_cast<float>(tier.MinimumTime);
  });
  return reached == Rewards.rend() ? Rewards.at(0) : *reached;
}

RuneCounts RewardsData::Roll(float seconds, const Database& database, bool nonDrop, bool minimalRandom) const {
  // Both ends are included, so that a chance of 1 drops every time.
  static constexpr int kRollSteps = 1 << 16;
  RuneCounts result;
  Random& random = Random::Rules();
  for (const Reward::RuneInfo& info : GetReward(seconds).Runes) {
    const float chance = info.Chance();
    const float roll = static_cast<float>(random.Range(0, kRollSteps + 1)) / kRollSteps;
    // A chance held back by `MinChanceNeeded` counts as a failed try too, which lets it climb to
    // the threshold: 0.125 with 0.125 a try and a threshold of 0.5 can first drop after three
    // failures.
    if (roll > chance || info.MinChanceNeeded > chance) {
      if (!nonDrop) info.OnDropSkipped();
      continue;
    }
    if (!nonDrop) info.OnDrop();
    const auto [least, most] = info.AmountRange;
    AddRunes(result, database.GetRandomRune(info.RuneRarity), minimalRandom ? least : random.Range(least, most + 1));
  }
  return result;
}

}  // namespace Crafting
