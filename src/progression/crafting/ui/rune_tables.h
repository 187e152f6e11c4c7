#pragma once

#include "core/math.h"
#include "engine/ui/layout.h"
#include "progression/crafting/ui/rune_slot.h"
#include "shell/widgets/buttons.h"

class CollectionRune;
class IconText;
class Label;
class Particles;

class RuneDestroyingTable;
class RuneCraftingTable;

// The slot of the destroying table, which holds several runes of one kind.
class RuneDestroyingTableRune final : public RuneSlot {
 public:
  explicit RuneDestroyingTableRune(RuneDestroyingTable& table);

  // A rune of another kind sends the ones lying here back to their cell.
  void SetRune(const Crafting::Rune& rune, CollectionRune& cell, bool updateTable, bool playSound);
  // One rune back to its cell, or all of them at once.
  void ResetRune(bool resetAll, bool updateTable);
  void ResetRuneClick(bool updateTable);
  // After the runes were destroyed: they go nowhere.
  void Clear();

  int Amount = 0;

 private:
  void ShowAmount();

  RuneDestroyingTable& _table;
  Label& _amount;
  CollectionRune* collectionRune = nullptr;
};

// Breaks runes into blanks.
class RuneDestroyingTable final : public Column {
 public:
  RuneDestroyingTable();

  RuneDestroyingTableRune& Slot() const { return *_slot; }
  void OnPanelOpened();
  void ResetTable(bool updateTable);
  void UpdateTable();
  void DestroyRune();
  static void ShowInfo();

 private:
  bool CanDestroy() const;

  RuneDestroyingTableRune* _slot = nullptr;
  Widget* _hammer = nullptr;
  IconText* _blanksIncome = nullptr;
  TextButton* _destroyBtn = nullptr;
  Particles* _effect = nullptr;
};

// The slot of the rune-crafting table: the kind to make, which needs none owned.
class RuneCraftingTableRune final : public RuneSlot {
 public:
  explicit RuneCraftingTableRune(RuneCraftingTable& table);

  void SetRune(const Crafting::Rune& rune, CollectionRune& cell, bool updateTable, bool playSound);
  void ResetRune(bool instantHide, bool updateTable);
  void ResetRuneClick(bool updateTable);
  // The new rune shows in its cell at once.
  void OnRuneCrafted();

 private:
  RuneCraftingTable& _table;
  CollectionRune* collectionRune = nullptr;
};

// Makes runes out of blanks.
class RuneCraftingTable final : public Column {
 public:
  RuneCraftingTable();

  RuneCraftingTableRune& Slot() const { return *_slot; }
  void OnPanelOpened();
  void ResetTable(bool updateTable);
  void UpdateTable();
  void CraftRune();
  static void ShowInfo();

 private:
  bool CanCraft() const;

  RuneCraftingTableRune* _slot = nullptr;
  Widget* _sphere = nullptr;
  IconText* _blanksCost = nullptr;
  TextButton* _craftBtn = nullptr;
  Particles* _effect = nullptr;
};
