#pragma once

#include <array>
#include <vector>

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"
#include "shell/widgets/buttons.h"

class CollectionRune;
class Column;
class CraftingTable;
class Grid;
class LocalizedText;
class RecipesInfoGrid;
class RuneCraftingTable;
class RuneDestroyingTable;
class ScrollView;
namespace UI::CustomElements {
class SubMenuPanel;
}

// The runes page of the main menu: the workshop where runes become cards, break into blanks and are made of blanks.
// Each of its three modes has its own table over the collection of runes, which feeds the table that is shown; the
// recipe book takes the place of all that when it is opened. Runes lying on a table are the player's until its action
// runs, and leaving the mode puts them back.
class RunesMenu final : public ScrollingMenuPage, public Single<RunesMenu> {
 public:
  enum class Mode { CARDS_CRAFTING = 0, RUNES_DESTROYING = 1, RUNES_CRAFTING = 2 };

  using ScrollingMenuPage::ScrollingMenuPage;

  void OnPageOpened() override;

  bool IsCardsCrafting() const { return mode == Mode::CARDS_CRAFTING; }
  bool IsRunesDestroying() const { return mode == Mode::RUNES_DESTROYING; }
  bool IsRunesCrafting() const { return mode == Mode::RUNES_CRAFTING; }

  void OpenCardsCrafting() { OpenMode(Mode::CARDS_CRAFTING); }
  void OpenRunesDestroying() { OpenMode(Mode::RUNES_DESTROYING); }
  void OpenRunesCrafting() { OpenMode(Mode::RUNES_CRAFTING); }
  void OpenRecipesPage();
  void BackFromRecipes();
  void ChangeRecipesView();
  static void ShowX4Offer();
  static void ShowInfo();
  static void ShowRecipesInfo();

  // Nothing happens to the widgets until the page has first been shown.
  void UpdateCraftingPage();
  void OpenCraftingPage();
  void UpdateRecipesPage();
  // The badge: a finished craft waits to be collected.
  void UpdateActionsNumber();
  // The cell of the rune at that place in the collection, or null.
  CollectionRune* GetCollectionRuneById(int id) const;
  // Null until the page has first been shown.
  CraftingTable* CardsCraftingTable() const { return _cardsCraftingTable; }

  Mode mode = Mode::CARDS_CRAFTING;
  int recipesView = 0;  // 0 the list, 1 the grid.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Build() override;
  void BuildCraftingPage(Widget& page);
  Column& AddModePanel(Widget& page, Mode panelMode, std::string panelName);
  void BuildRecipesPage(Widget& page);
  void OnDataLoaded();
  void OpenMode(Mode newMode);
  void OpenCurrentMode();
  void UpdateCollection();

  Widget* craftingPage_ = nullptr;
  Widget* recipesPage_ = nullptr;
  UI::CustomElements::SubMenuPanel* modeTabs_ = nullptr;
  std::array<Widget*, 3> _modePanels{};
  std::array<Widget*, 2> _separatorPanels{};
  CraftingTable* _cardsCraftingTable = nullptr;
  RuneDestroyingTable* _runeDestroyingTable = nullptr;
  RuneCraftingTable* _runeCraftingTable = nullptr;
  ScrollView* collectionScroll_ = nullptr;
  Grid* collectionGrid_ = nullptr;
  std::vector<CollectionRune*> cells_;
  TextButton* showOfferBtn = nullptr;
  Widget* offerBoughtPanel_ = nullptr;
  LocalizedText* recipesCaption_ = nullptr;
  IconButton* viewSwitch_ = nullptr;
  RecipesInfoGrid* listView_ = nullptr;
  RecipesInfoGrid* gridView_ = nullptr;
};
