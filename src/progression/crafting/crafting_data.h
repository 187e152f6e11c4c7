#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `MainPlayerData::PlayerCrafting`. Runes are named by their ids, and recipes by their runes' ids in
// order. A craft that is done but not collected is saved as a running one: its state follows from the clock.
struct CraftingData {
  struct Rune {
    std::string Id;
    int Count = 0;

    RECORD(Rune, Id, Count)
    RANGES(Rune, {"Count", SavedRange::Amount})
  };

  struct Recipe {
    std::vector<std::string> Runes;

    RECORD(Recipe, Runes)
  };

  struct RarityCrafts {
    std::string Rarity;  // A card rarity's name.
    int Count = 0;

    RECORD(RarityCrafts, Rarity, Count)
    RANGES(RarityCrafts, {"Count", SavedRange::Amount})
  };

  std::vector<Rune> Runes;
  std::vector<Recipe> UnlockedRecipes;
  int Blanks = 0;
  bool GotStartBlanks = false;
  std::optional<std::vector<std::string>> CurrentRecipe;
  std::optional<std::string> StartDate;  // Local time, with `CurrentRecipe` only.
  bool OfferActivated = false;
  int TimeReductionAvailable = 0;
  int TimeReductionUsed = 0;
  std::optional<std::string> TimeReductionUsageDate;
  int TotalCompletedCraftsCount = 0;
  std::optional<std::vector<RarityCrafts>> Crafts;

  RECORD(CraftingData, Runes, UnlockedRecipes, Blanks, GotStartBlanks, CurrentRecipe, StartDate, OfferActivated,
         TimeReductionAvailable, TimeReductionUsed, TimeReductionUsageDate, TotalCompletedCraftsCount, Crafts)
  RANGES(CraftingData, {"Blanks", SavedRange::Amount}, {"TimeReductionAvailable", SavedRange::Amount},
         {"TimeReductionUsed", SavedRange::Amount}, {"TotalCompletedCraftsCount", SavedRange::Amount})
};
