#pragma once

#include "shell/widgets/custom_ui_button.h"

class CraftingTable;
class Image;
class Label;
class RuneCraftingTable;
class RuneDestroyingTable;
namespace Crafting {
struct Rune;
}

// One kind of rune in the runes page's collection, with how many of it are still free to place: those owned, less
// those lying on a table. A tap puts one on the table of the page's mode.
class CollectionRune final : public CustomUIButton {
 public:
  static constexpr float kSize = 124;

  CollectionRune(CraftingTable& cardsTable, RuneDestroyingTable& destroyingTable, RuneCraftingTable& craftingTable);

  // `id` is its place in the collection, by which the tutorial names it.
  void SetRune(const Crafting::Rune& rune, int id);
  void SetCount(int count);
  void InrementRunesCount() { SetCount(count + 1); }
  // The page's mode has changed.
  void UpdateMaterial();

  const Crafting::Rune* rune = nullptr;
  int count = 0;
  int id = 0;

 private:
  void Click();
  void CardsCraftingClick();
  void RunesDestroyingClick();
  void RunesCraftingClick();

  CraftingTable& cardsTable_;
  RuneDestroyingTable& destroyingTable_;
  RuneCraftingTable& craftingTable_;
  Image& ground_;
  Image& _logo;
  Label& _count;
};
