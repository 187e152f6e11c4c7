#pragma once

#include <array>

#include "engine/ui/layout.h"
#include "progression/crafting/ui/rune_slot.h"
#include "shell/widgets/buttons.h"

class CollectionRune;
class CraftingTable;
class FramedPortrait;
class LocalizedText;
class TimerPanel;
namespace Crafting {
struct Recipe;
}
namespace UI::CustomElements {
class SlicedFiller;
}

// One of the three places of the crafting table. The rune lying here is still the player's, and goes back to the cell
// that it came from when it is taken off.
class CraftingTableRune final : public RuneSlot {
 public:
  static constexpr float kSize = 112;

  explicit CraftingTableRune(CraftingTable& table);

  void SetRune(const Crafting::Rune* rune, CollectionRune* source, bool updateTable, bool playSound);
  void ResetRune(bool updateTable);
  void ResetRuneClick(bool updateTable);
  void ForgetSource() { source_ = nullptr; }

 private:
  CraftingTable& table_;
  CollectionRune* source_ = nullptr;
};

// The card-crafting table of the runes page. Three runes in the order of a recipe show its cost, and the card that it
// makes once the recipe is in the book; then a craft can start. While it runs the table counts down and offers to
// cancel it or to shorten it by a video; once it is done, the card is there to collect.
class CraftingTable final : public Column {
 public:
  CraftingTable();

  // Shows the idle table, the running craft or the finished one, as the player's crafting state has it.
  void UpdateTable();
  // None while a craft runs or waits to be collected.
  CraftingTableRune* GetFreeRuneSlot() const;
  // From the recipe book: the recipe's runes, in their places.
  void ApplyRecipe(const Crafting::Recipe& recipe);
  void ResetTable(bool updateTable);
  // After the page has counted its cells anew.
  void ResetSources();

  void StartCraft();
  void RecieveResult();
  void CancelCraftClick();
  // The player has confirmed.
  void CancelCraft();
  void TimeReductionClick();

  const Crafting::Recipe* currentRecipe = nullptr;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTimerEnd();
  void ShowDefaultScreen();
  void ShowCraftingProcess();
  void ShowCompletedCraft();
  // The current recipe's runes, which can no longer be taken off.
  void ShowRecipeRunes();
  void ShowProgress();

  std::array<CraftingTableRune*, 3> _runes{};
  FramedPortrait* _craftTarget = nullptr;
  Widget* _craftTargetPlaceholder = nullptr;
  TextButton* _craftBtn = nullptr;
  TextButton* _recieveBtn = nullptr;
  TextButton* _cancelCraftBtn = nullptr;
  TextButton* _minusTimeBtn = nullptr;
  Widget* _resetTableBtn = nullptr;
  Widget* _craftingProcess = nullptr;
  UI::CustomElements::SlicedFiller* _craftingProgress = nullptr;
  TimerPanel* _craftingTime = nullptr;
  Widget* _craftingProcessEffects = nullptr;
  LocalizedText* hint_ = nullptr;
  bool showsRunningCraft_ = false;
};
