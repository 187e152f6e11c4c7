#pragma once

#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/card_type.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/rarity.h"
#include "gamedata/rune_counts.h"
#include "progression/chests/chests_manager.h"

namespace Crafting {
struct Rune;
}

namespace DailyRewards {

// A rune as the crafting database lists it: the `Number`th of its rarity, counting from 1.
struct RewardRune {
  RuneRarity Rarity = RuneRarity::USUAL;
  int Number = 1;

  // Null while the crafting database has no such rune.
  const Crafting::Rune* Resolve() const;

  RECORD(RewardRune, Rarity, Number)
};

// What one day of a track gives, from assets/data/daily_rewards.json. Only the fields of its type are read.
struct DailyRewardData {
  enum class RewardType { Resources, Chest, CardPick, RunesForPickedCard };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, Resources, Chest, CardPick, RunesForPickedCard)

  const ::Chest& ChestDefinition() const { return ChestsManager::ChestOf(Chest); }
  // The runes of the recipe for the card picked before, or the default pool while none was picked or the card has no
  // recipe. A rune may stand more than once.
  std::vector<const Crafting::Rune*> RunesPool() const;
  // `EachRuneAmount` of each rune of the pool.
  RuneCounts RunesToGive() const;

  void Validate() const;

  RewardType Type = RewardType::Resources;
  // Coins or crystals.
  ChestPriceData Resources;
  Picture ResourcesLogo;
  ChestsManager::Kind Chest = ChestsManager::Kind::USUAL;
  int ChestsAmount = 1;
  // The player takes one of these cards, with so many upgrade points.
  std::vector<CardType> PickPool;
  int CardPointsAmount = 0;
  // Each rune of the picked card's recipe, or of the default pool, so many times.
  int EachRuneAmount = 0;
  std::vector<RewardRune> DefaultRunesPool;

  // Text keys of the notification that announces it.
  std::string NotificationCaption;
  std::string NotificationBody;

  RECORD(DailyRewardData, Type, Resources, ResourcesLogo, Chest, ChestsAmount, PickPool, CardPointsAmount,
         EachRuneAmount, DefaultRunesPool, NotificationCaption, NotificationBody)
};

// The four lists of days, whose lengths are the lengths of the tracks.
struct DailyRewardsContent {
  void Validate() const;

  std::vector<DailyRewardData> mainRewards;
  std::vector<DailyRewardData> chestsRewards;
  std::vector<DailyRewardData> crystalsRewards;
  std::vector<DailyRewardData> goldRewards;
  // Shown on the bonus's button until the store knows its own price.
  std::string bonusPrice;

  RECORD(DailyRewardsContent, mainRewards, chestsRewards, crystalsRewards, goldRewards, bonusPrice)
};

}  // namespace DailyRewards
