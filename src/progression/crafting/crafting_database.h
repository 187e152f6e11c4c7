#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "gamedata/rarity.h"
#include "progression/crafting/recipe.h"
#include "progression/crafting/rune.h"

namespace Crafting {

// The runes, the recipes and the limits of crafting, supplied with the build. Reach it through
// `Crafting::Controller::Database`.
// TODO(unbuilt): the recipes, the settings and their asset
struct Database {
  // The first recipe whose runes are exactly these, in this order.
  const Recipe* FindRecipe(const std::array<const Rune*, 3>& runes) const;
  const Rune* GetRuneById(std::string_view id) const;
  // A rune of that rarity drawn uniformly; the rarity must have runes.
  const Rune& GetRandomRune(RuneRarity rarity) const;
  // The rune at `index` among those of that rarity, clamped to the last; none when the rarity has no runes.
  const Rune* GetRewardRune(RuneRarity rarity, int index) const;

  std::vector<Recipe> Recipes;  // In the order of the recipe book.
  std::vector<Rune> Runes;      // In the order of the collection.

  static inline int MaxRunesCount = 180;
};

}  // namespace Crafting
