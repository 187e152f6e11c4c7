/*
 * Checks the daily-reward lists and turns a runes day into actual runes. The pool comes from the
 * recipe of the card kept in DailyRewardsManager::PickedCardType, or else from the day's own
 * default list, and RunesToGive adds EachRuneAmount for each entry. Both sources go through the
 * crafting database, so without it the pool is empty.
 */
#include "progression/daily/daily_reward_data.h"

#include <algorithm>

#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/daily/daily_rewards_manager.h"

namespace DailyRewards {

using Currency = ChestPriceData::CurrencyType;

const Crafting::Rune* RewardRune::Resolve() const {
  const Crafting::Database* database = Crafting::Controller::Database;
  // Number counts from 1 and the database from 0, so Number 1 asks for index 0.
  return database ? database->GetRewardRune(Rarity, Number - 1) : nullptr;
}

void DailyRewardData::Validate() const {
  switch (Type) {
    case RewardType::Resources:
      Require(Resources.IsCoins() || Resources.IsCrystals(), "a resources day gives coins or crystals");
      Require(Resources.Amount > 0, "a resources day gives something");
      break;
    case RewardType::Chest: Require(ChestsAmount > 0, "a chest day gives at least one chest"); break;
    case RewardType::CardPick:
      Require(!PickPool.empty() && CardPointsAmount > 0, "a card-pick day offers cards and points");
      break;
    case RewardType::RunesForPickedCard:
      Require(EachRuneAmount > 0 && !DefaultRunesPool.empty(), "a runes day gives runes, and has a pool for itself");
      Require(std::ranges::all_of(DefaultRunesPool, [](const RewardRune& rune) { return rune.Number >= 1; }),
              "runes are numbered from 1");
      break;
  }
}

void DailyRewardsContent::Validate() const {
  for (const auto* track : {&mainRewards, &chestsRewards, &crystalsRewards, &goldRewards}) {
    Require(!track->empty(), "every track has days");
  }
}

std::vector<const Crafting::Rune*> DailyRewardData::RunesPool() const {
  std::vector<const Crafting::Rune*> pool;
  const std::string& picked = DailyRewardsManager::PickedCardType;
  if (const Crafting::Database* database = Crafting::Controller::Database; database && !picked.empty()) {
    // A name that is no card's stands for the first card.
    const CardType card = ParseEnum<CardType>(picked).value_or(CardType{});
    const auto recipe = std::ranges::find(database->Recipes, card, &Crafting::Recipe::Card);
    if (recipe != database->Recipes.end()) pool.assign(recipe->Runes.begin(), recipe->Runes.end());
  }
  // A card without a recipe and a recipe without runes both end up here.
  if (pool.empty()) {
    for (const RewardRune& rune : DefaultRunesPool) pool.push_back(rune.Resolve());
  }
  // Resolve gives null for a rune the database lacks, and RunesToGive dereferences every entry.
  std::erase(pool, nullptr);
  return pool;
}

RuneCounts DailyRewardData::RunesToGive() const {
  RuneCounts runes;
  // A rune that stands twice in the pool is added twice: with EachRuneAmount 5, that is two
  // additions of 5.
  for (const Crafting::Rune* rune : RunesPool()) AddRunes(runes, *rune, EachRuneAmount);
  return runes;
}

}  // namespace DailyRewards
