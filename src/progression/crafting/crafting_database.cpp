/*
 * Reads the crafting asset, checks it and answers lookups of runes and recipes. The text first
 * becomes a DatabaseAsset, in which recipes name runes by id; Assemble then moves the runes into a
 * Database and turns those ids into pointers to them. Load and Parse differ only in where the text
 * comes from. The lookups by rarity share an index that RunesOf builds on its first call, so the
 * rune list has to be complete by then.
 */
#include "progression/crafting/crafting_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/json.h"
#include "core/random.h"

namespace Crafting {
namespace {

// A recipe as the asset names it: its runes by their ids.
struct RecipeEntry {
  std::array<std::string, 3> Runes;
  CardType Card = CardType::FIRE;
  int Amount = 1;
  int CraftCost = 1000;
  int TimeToCraft = 3600;
  bool OnlyCollectedCard = false;
  bool InitiallyUnlocked = false;

  RECORD(RecipeEntry, Runes, Card, Amount, CraftCost, TimeToCraft, OnlyCollectedCard, InitiallyUnlocked)
};

struct DatabaseAsset {
  void Validate() const;

  std::vector<Rune> Runes;
  std::vector<RecipeEntry> Recipes;
  int MaxRunesCount = 180;
  int TimeReductionUsesOerDay = 0;
  int TimeReductionValue = 0;
  int StartBlanksCount = 25;
  int CraftDurationOfferMultiplier = 4;

  RECORD(DatabaseAsset, Runes, Recipes, MaxRunesCount, TimeReductionUsesOerDay, TimeReductionValue, StartBlanksCount,
         CraftDurationOfferMultiplier)
};

void DatabaseAsset::Validate() const {
  // The views point into the strings of Runes, which stay unchanged during the check.
  std::set<std::string_view> ids;
  std::array<int, Database::kRarityCount> perRarity{};
  for (const Rune& rune : Runes) {
    Require(!rune.Id.empty(), "a rune has no id");
    Require(ids.insert(rune.Id).second, "two runes have the id " + rune.Id);
    Require(
        rune.StartAmount >= 0 && rune.BlanksForDestroying >= 0 && rune.BlanksNeededForCrafting > 0,
        "the rune " + rune.Id + " needs a start amount and blanks for destroying of 0 or more, and a price above 0");
    // `at` throws for a rarity outside the four that are counted.
    ++perRarity.at(static_cast<int>(rune.Rarity));
  }
  for (int rarity = 0; rarity < Database::kRarityCount; ++rarity) {
    Require(perRarity[rarity] > 0, "there is no rune of the rarity " + std::string(EnumName(RuneRarity(rarity))));
  }
  // Order counts: the runes A, B, C and B, A, C make two different recipes. Two recipes for the
  // same card are accepted too, and FindRecipeFor then returns the earlier one.
  std::set<std::array<std::string, 3>> triples;
  for (const RecipeEntry& recipe : Recipes) {
    const std::string card(EnumName(recipe.Card));
    for (const std::string& id : recipe.Runes) {
      Require(ids.contains(id), fmt::format("the recipe for {} names the unknown rune \"{}\"", card, id));
    }
    Require(triples.insert(recipe.Runes).second, "the recipe for " + card + " has the runes of an earlier one");
    Require(recipe.Amount > 0 && recipe.CraftCost >= 0 && recipe.TimeToCraft > 0,
            "the recipe for " + card + " needs an amount and a time above 0, and a cost of 0 or more");
  }
  Require(MaxRunesCount > 0 && StartBlanksCount >= 0, "the collection needs room, and start blanks of 0 or more");
  Require(CraftDurationOfferMultiplier >= 1, "the speed offer's multiplier must be 1 or more");
  // The value is added to a craft's time, so it has to be 0 or negative to shorten it.
  Require(TimeReductionUsesOerDay >= 0 && TimeReductionValue <= 0,
          "time reductions are given 0 or more times a day, and take seconds away");
}

std::unique_ptr<Database> Assemble(DatabaseAsset asset) {
  auto database = std::make_unique<Database>();
  // The runes have to be in place before the recipes are resolved, because GetRuneById searches
  // this list and returns addresses inside it. Adding or removing runes later could leave the
  // recipes with dangling pointers.
  database->Runes = std::move(asset.Runes);
  // Each limit is copied by hand: a new one that is missing here would keep the default from
  // Database.
  database->MaxRunesCount = asset.MaxRunesCount;
  database->TimeReductionUsesOerDay = asset.TimeReductionUsesOerDay;
  database->TimeReductionValue = asset.TimeReductionValue;
  database->StartBlanksCount = asset.StartBlanksCount;
  database->CraftDurationOfferMultiplier = asset.CraftDurationOfferMultiplier;
  for (const RecipeEntry& entry : asset.Recipes) {
    Recipe recipe{.Card = entry.Card,
                  .Amount = entry.Amount,
                  .CraftCost = entry.CraftCost,
                  .TimeToCraft = entry.TimeToCraft,
                  .OnlyCollectedCard = entry.OnlyCollectedCard,
                  .InitiallyUnlocked = entry.InitiallyUnlocked};
    // GetRuneById returns null for an unknown id; Validate rejects such recipes, so the pointers
    // can be used unchecked.
    for (std::size_t i = 0; i < recipe.Runes.size(); ++i) recipe.Runes[i] = database->GetRuneById(entry.Runes[i]);
    database->Recipes.push_back(recipe);
  }
  return database;
}

}  // namespace

std::unique_ptr<Database> Database::Load(std::string_view assetName) {
  DatabaseAsset asset;
  LoadAssetInto(assetName, asset);
  return Assemble(std::move(asset));
}

std::unique_ptr<Database> Database::Parse(std::string_view json) {
  return Assemble(FromJson<DatabaseAsset>(json, JsonRules::Asset));
}

const Recipe* Database::FindRecipe(const std::array<const Rune*, 3>& runes) const {
  // Compares addresses, not ids, so the runes must come from this database: a copy of a rune
  // matches nothing. A null among them finds no recipe either.
  const auto found = std::ranges::find(Recipes, runes, &Recipe::Runes);
  return found == Recipes.end() ? nullptr : &*found;
}

const Recipe* Database::FindRecipeFor(CardType card) const {
  const auto found = std::ranges::find(Recipes, card, &Recipe::Card);
  return found == Recipes.end() ? nullptr : &*found;
}

const Rune* Database::GetRuneById(std::string_view id) const {
  const auto found = std::ranges::find(Runes, id, &Rune::Id);
  return found == Runes.end() ? nullptr : &*found;
}

const std::vector<const Rune*>& Database::RunesOf(RuneRarity rarity) const {
  // Fills the index once. Runes added after the first call would not appear in it, and growing the
  // list would invalidate the pointers it holds.
  if (!sorted_) {
    for (const Rune& rune : Runes) runesByRarity_.at(static_cast<int>(rune.Rarity)).push_back(&rune);
    sorted_ = true;
  }
  return runesByRarity_.at(static_cast<int>(rarity));
}

const Rune& Database::GetRandomRune(RuneRarity rarity) const {
  const std::vector<const Rune*>& runes = RunesOf(rarity);
  // Validate demands a rune of each rarity, so this concerns lists filled by hand.
  if (runes.empty()) throw std::logic_error("There is no rune of the rarity " + std::string(EnumName(rarity)));
  return *Random::Rules().Pick(runes);
}

const Rune* Database::GetRewardRune(RuneRarity rarity, int index) const {
  const std::vector<const Rune*>& runes = RunesOf(rarity);
  // Has to come before the clamp, whose upper bound would be -1, below the lower one. With three
  // runes, an index of 7 gives the last, at 2, and -1 gives the first.
  if (runes.empty()) return nullptr;
  return runes[std::clamp(index, 0, static_cast<int>(runes.size()) - 1)];
}

}  // namespace Crafting
