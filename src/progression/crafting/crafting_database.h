#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/rarity.h"
#include "progression/crafting/recipe.h"
#include "progression/crafting/rune.h"

namespace Crafting {

// The runes, the recipes and the limits of crafting: assets/data/crafting.json, checked as it loads. Reach it through
// `Crafting::Controller::Database`. Recipes point into the rune list, so the database stays where it was made.
struct Database {
  static constexpr int kRarityCount = 4;

  // Throws, naming the file and what is wrong, when the asset is broken.
  static std::unique_ptr<Database> Load(std::string_view assetName);
  // The same from the text of such an asset.
  static std::unique_ptr<Database> Parse(std::string_view json);

  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The first recipe whose runes are exactly these, in this order.
  const Recipe* FindRecipe(const std::array<const Rune*, 3>& runes) const;
  const Recipe* FindRecipeFor(CardType card) const;
  const Rune* GetRuneById(std::string_view id) const;
  // A rune of that rarity drawn uniformly; the rarity must have runes.
  const Rune& GetRandomRune(RuneRarity rarity) const;
  // The rune at `index` among those of that rarity, clamped to the last; none when the rarity has no runes.
  const Rune* GetRewardRune(RuneRarity rarity, int index) const;
  // In the order of the collection.
  const std::vector<const Rune*>& RunesOf(RuneRarity rarity) const;

  std::vector<Recipe> Recipes;  // In the order of the recipe book.
  std::vector<Rune> Runes;      // In the order of the collection.

  int MaxRunesCount = 180;               // How many runes a capped addition may fill the collection up to.
  int TimeReductionUsesOerDay = 0;       // Videos that shorten a craft, given back each day.
  int TimeReductionValue = 0;            // Seconds that each video adds to a craft: negative, to shorten it.
  int StartBlanksCount = 25;             // Of a collection that never had its start blanks.
  int CraftDurationOfferMultiplier = 4;  // Crafts take this many times less once the speed offer is bought.

 private:
  // Built on first use, since a test may fill the lists by hand.
  mutable std::array<std::vector<const Rune*>, kRarityCount> runesByRarity_;
  mutable bool sorted_ = false;
};

}  // namespace Crafting
