#pragma once

#include <array>
#include <map>

#include "shell/widgets/custom_ui_button.h"

class CraftingTable;
class FramedPortrait;
class Grid;
class Label;
class LocalizedText;
class ScrollView;
namespace Crafting {
struct Recipe;
}

// One recipe of the book. It tells whether the recipe is in the player's book and whether the player holds its runes;
// a tap puts those runes on the crafting table.
class RecipeInfo : public CustomUIButton {
 public:
  RecipeInfo();

  virtual void SetRecipe(const Crafting::Recipe& newRecipe);
  virtual void UpdateAvailability();
  void SetCraftingTable(CraftingTable& craftingTable) { table = &craftingTable; }
  void SetParent(Widget& parent);
  void SetOrder(int index);
  void UseRecipe();

  CraftingTable* table = nullptr;
  const Crafting::Recipe* recipe = nullptr;
  bool haveRunes = false;
  bool recipeUnlocked = false;

 protected:
  // The ground under the card, lit when the recipe can be crafted now.
  void ShowAvailability(Image& result, FramedPortrait& card) const;
};

// A card that the book can make, in the grid view.
class RecipeInGrid final : public RecipeInfo {
 public:
  static constexpr Vec2 kSize{150, 176};

  RecipeInGrid();

  void SetRecipe(const Crafting::Recipe& newRecipe) override;
  void UpdateAvailability() override;

 private:
  Image& result_;
  FramedPortrait& card_;
};

// A recipe in the list view: its three runes and the card that they make. The runes of a locked recipe stay secret.
class RecipeInList final : public RecipeInfo {
 public:
  static constexpr Vec2 kSize{688, 150};

  RecipeInList();

  void SetRecipe(const Crafting::Recipe& newRecipe) override;
  void UpdateAvailability() override;

 private:
  std::array<Image*, 3> runes_{};
  Image& result_;
  FramedPortrait& card_;
};

// One of the book's two views: the recipes in the player's book, sorted by the rarity of their cards, and under a
// caption those still to be found, in the book's own order.
class RecipesInfoGrid final : public Widget {
 public:
  enum class View { List, Grid };

  RecipesInfoGrid(CraftingTable& table, View view);

  void UpdateGrid();

 private:
  CraftingTable& table_;
  View view_;
  ScrollView& scroll_;
  Grid* unlocked_ = nullptr;
  Grid* locked_ = nullptr;
  Widget* separator_ = nullptr;
  std::map<const Crafting::Recipe*, RecipeInfo*> entries_;
};
