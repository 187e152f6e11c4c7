/*
 * Builds and drives the runes page: three mode panels over one shared collection grid, and a
 * recipe page that swaps places with them. A tab press goes through OpenMode to OpenCurrentMode,
 * which shows one panel and then, by way of UpdateCraftingPage, refreshes the tables, the cells
 * and the menu badge. Build creates the widgets that the pointers lead to, so several entry points
 * test IsBuilt first and do no more than update the badge before that. Counts and craft state come
 * from PlayerData::Crafting, the lists of runes and recipes from the crafting database.
 */
#include "progression/crafting/ui/runes_menu.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/ui/collection_rune.h"
#include "progression/crafting/ui/crafting_table.h"
#include "progression/crafting/ui/recipe_book.h"
#include "progression/crafting/ui/rune_tables.h"
#include "shell/currency/currency_animation.h"
#include "shell/localization_manager.h"
#include "shell/pages/scrolling_menu_button.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/progress/smooth_progress_text.h"
#include "shell/widgets/tabs/sub_menu_panel.h"

namespace {

// The page is stacked from the top, each offset built on the one before. The panels start at
// kMargin + 92, the 56-high separator row at kMargin + 584 with 4 free on either side, and the
// collection at kMargin + 644. Changing one height here moves everything below it.
constexpr float kTabsHeight = 84;
constexpr float kPanelTop = Theme::kMargin + kTabsHeight + 8;
constexpr float kPanelHeight = 488;
constexpr float kHeaderHeight = 64;
constexpr float kSeparatorHeight = 56;
constexpr float kCollectionTop = kPanelTop + kPanelHeight + kSeparatorHeight + 8;
constexpr int kCollectionColumns = 5;
constexpr float kSmallButton = 64;
constexpr const char* kBlank = "runes/blank_usual";

using Mode = RunesMenu::Mode;

// Callers need the player's crafting data to be loaded. OnUpdate and UpdateActionsNumber can run
// earlier, so they test the pointer themselves.
MainPlayerData::PlayerCrafting& State() { return *PlayerData::Crafting; }
const Crafting::Database& Content() { return *Crafting::Controller::Database; }

IconButton& AddInfoButton(Widget& row, Action onClick) {
  auto& button =
      row.Add<IconButton>(At::Size(kSmallButton, kSmallButton).Named("info"), Theme::kSelectButton, "icons/info");
  button.OnClick.Connect(row, std::move(onClick));
  return button;
}

}  // namespace

void RunesMenu::OnStart() {
  // The badge depends on player data alone, so it is set at start and on every load, whether or
  // not the page was ever shown.
  PlayerData::OnDataLoaded.Connect(*this, &RunesMenu::OnDataLoaded);
  UpdateActionsNumber();
}

// The table's countdown runs only while the table is built and in sight, and the badge must not wait for it.
void RunesMenu::OnUpdate() {
  MainPlayerData::PlayerCrafting* crafting = PlayerData::Crafting.get();
  if (!crafting || !crafting->IsCrafting()) return;
  // A duration of zero or more whose start is not ahead of the clock needs nothing this frame. A
  // negative duration, or a start later than now, goes on to the state update.
  if (crafting->GetCraftDuration() >= 0 && !crafting->StartsLaterThanNow()) return;
  crafting->UpdateCraftingState(true);
  if (IsBuilt()) _cardsCraftingTable->UpdateTable();
  // The badge reads CraftingCompleted, so it has to follow UpdateCraftingState.
  UpdateActionsNumber();
}

void RunesMenu::OnDataLoaded() {
  UpdateActionsNumber();
  if (!IsBuilt()) return;
  // The cells still show the counts of the data that was replaced, so they are written again.
  UpdateCollection();
  _cardsCraftingTable->UpdateTable();
}

void RunesMenu::Build() {
  craftingPage_ = &Add(At::Fill().Named("crafting_page"));
  recipesPage_ = &Add(At::Fill().Named("recipes_page"));
  // This must come before BuildRecipesPage, whose views take a reference to the cards table made
  // here. The collection comes last because its cells need the grid and all three tables.
  BuildCraftingPage(*craftingPage_);
  BuildRecipesPage(*recipesPage_);
  UpdateCollection();
}

// Adds the panel of one mode and returns the padded column inside it for the caller to fill. All
// the panels take the same place, and each is stored under its mode's number, which is how
// OpenCurrentMode finds the one to show.
Column& RunesMenu::AddModePanel(Widget& page, Mode panelMode, std::string panelName) {
  auto& panel = page.Add<Image>(
      At::Top(kFill, kPanelHeight).Margin({Theme::kMargin, kPanelTop}).Named(std::move(panelName)), "ui/panel");
  panel.blocksPointer = true;
  _modePanels.at(static_cast<int>(panelMode)) = &panel;
  return panel.Add<Column>(At::Fill({24, 20, 24, 24}), 6);
}

void RunesMenu::BuildCraftingPage(Widget& page) {
  modeTabs_ = &page.Add<SubMenuPanel>(At::Top(kFill, kTabsHeight).Margin(Theme::kMargin).Named("modes"));
  const auto addTab = [this](Picture icon, std::string_view key, std::string tabName, TutorialElement element) {
    TextButton& tab = modeTabs_->AddTab(icon, key);
    tab.name = std::move(tabName);
    TutorialController::Mark(element, tab);
  };
  // The order of the tabs must follow the values of Mode, because the tab state is cast straight
  // to it: the second tab has state 1 and opens RUNES_DESTROYING.
  addTab("icons/tab_cards", "Craft_Cards_Tab_Key", "craft_tab", TutorialElement::_openCardsCraftingBtn);
  addTab("icons/hammer", "Destroy_Runes_Tab_Key", "destroy_tab", TutorialElement::_openRunesDestroyingBtn);
  addTab(kBlank, "Craft_Runes_Tab_Key", "make_tab", TutorialElement::_openRunesCraftingBtn);
  modeTabs_->OnStateChanged.Connect(*this, [this](int state) {
    // OpenCurrentMode sets the tab state too, after mode has its new value. The test makes a
    // change that came from there end here instead of opening the mode a second time.
    if (state != static_cast<int>(mode)) OpenMode(static_cast<Mode>(state));
  });

  Column& cards = AddModePanel(page, Mode::CARDS_CRAFTING, "cards_panel");
  auto& header = cards.Add<Row>(At::Size(kFill, kHeaderHeight), Theme::kGap);
  auto& book = header.Add<TextButton>(At::Size(kAuto, kSmallButton).Named("open_recipes"), Theme::kSelectButton,
                                      "Recipes_Key", 28);
  book.content.SetIcon("icons/scroll");
  book.OnClick.Connect(*this, &RunesMenu::OpenRecipesPage);
  TutorialController::Mark(TutorialElement::_recipesBtn, book);
  header.Add(At::Size(kFill, 1));
  // A multiplier of 4 reads "x4", both on the offer button and on the tag that takes its place
  // once the offer is active.
  const std::string multiplier = fmt::format("x{0}", Content().CraftDurationOfferMultiplier);
  showOfferBtn =
      &header.Add<TextButton>(At::Size(kAuto, kSmallButton).Named("speed_offer"), Theme::kSpecialButton, "", 28);
  showOfferBtn->content.SetIcon("icons/hourglass");
  showOfferBtn->content.caption.SetPlainText(multiplier);
  showOfferBtn->OnClick.Connect(*this, ShowX4Offer);
  offerBoughtPanel_ = &header.Add<Tag>(At::Size().Named("speed_bought"), "icons/hourglass", multiplier);
  AddInfoButton(header, ShowInfo);
  _cardsCraftingTable = &cards.Add<CraftingTable>(At::Size(kFill, kFill).Named("crafting_table"));

  Column& destroying = AddModePanel(page, Mode::RUNES_DESTROYING, "destroying_panel");
  auto& destroyingHeader = destroying.Add<Row>(At::Size(kFill, kHeaderHeight), Theme::kGap);
  destroyingHeader.Add<LocalizedText>(At::Size(kFill, kFill), "Destroy_Runes_Caption_Key", Theme::kHeading);
  AddInfoButton(destroyingHeader, RuneDestroyingTable::ShowInfo);
  _runeDestroyingTable = &destroying.Add<RuneDestroyingTable>(At::Size(kFill, kFill).Named("destroying_table"));

  Column& crafting = AddModePanel(page, Mode::RUNES_CRAFTING, "rune_crafting_panel");
  auto& craftingHeader = crafting.Add<Row>(At::Size(kFill, kHeaderHeight), Theme::kGap);
  craftingHeader.Add<LocalizedText>(At::Size(kFill, kFill), "Craft_Runes_Caption_Key", Theme::kHeading);
  AddInfoButton(craftingHeader, RuneCraftingTable::ShowInfo);
  _runeCraftingTable = &crafting.Add<RuneCraftingTable>(At::Size(kFill, kFill).Named("rune_crafting_table"));

  // Over the collection: the runes against the room for them, and in the rune modes the blanks too.
  UIController& hub = *UIController::Instance;
  // Both rows are built at the same place and stay registered with the hub, so the runes counter
  // exists twice, once in each row.
  const auto addSeparator = [&](bool withBlanks) {
    auto& row = page.Add<Row>(At::Top(kAuto, kSeparatorHeight).Offset(0, kPanelTop + kPanelHeight + 4), 10);
    auto& runesIcon = row.Add<Image>(At::Size(48, 48), "icons/tab_runes");
    auto& runes = row.Add<SmoothProgressText>(At::Size().Named("runes_count"), Theme::kHeading);
    hub.AddRunesCounter(runes);
    hub.AddFlyTarget(FlyingReward::Runes, runesIcon);
    if (withBlanks) {
      row.Add(At::Size(24, 1));
      auto& blanksIcon = row.Add<Image>(At::Size(48, 48), kBlank);
      auto& blanks = row.Add<CurrencyAnimation>(At::Size().Named("blanks_count"), Theme::kValue);
      hub.AddBlanksCounter(blanks);
      hub.AddFlyTarget(FlyingReward::Blanks, blanksIcon);
    }
    return &row;
  };
  // Row 0 belongs to cards crafting and row 1, with the blanks, to both rune modes.
  // OpenCurrentMode picks them by these positions.
  _separatorPanels = {addSeparator(false), addSeparator(true)};

  collectionScroll_ = &page.Add<AdvancedScrollRect>(At::Fill({0, kCollectionTop, 0, 0}).Named("collection"));
  Stack& content = collectionScroll_->Content();
  content.SetPadding({Theme::kMargin, 4, Theme::kMargin, 24});
  const Vec2 cell(CollectionRune::kSize, CollectionRune::kSize);
  collectionGrid_ = &content.Add<Grid>(At::Size(kFill, kAuto), kCollectionColumns, cell, Vec2(12, 12));
}

void RunesMenu::BuildRecipesPage(Widget& page) {
  auto& panel = page.Add<Image>(At::Top(kFill, 104).Margin(Theme::kMargin), "ui/panel");
  panel.blocksPointer = true;
  auto& header = panel.Add<Row>(At::Fill({20, 14, 20, 18}), Theme::kGap);
  auto& back =
      header.Add<IconButton>(At::Size(kSmallButton, kSmallButton).Named("back"), Theme::kCloseButton, "icons/back");
  back.OnClick.Connect(*this, &RunesMenu::BackFromRecipes);
  TutorialController::Mark(TutorialElement::_closeRecipesBtn, back);
  header.Add<Image>(At::Size(52, 52), "icons/scroll");
  recipesCaption_ = &header.Add<LocalizedText>(At::Size(kFill, kFill).Named("caption"), "", Theme::kHeading);
  viewSwitch_ = &header.Add<IconButton>(At::Size(kSmallButton, kSmallButton).Named("switch_view"), Theme::kSelectButton,
                                        "icons/view_grid");
  viewSwitch_->OnClick.Connect(*this, &RunesMenu::ChangeRecipesView);
  AddInfoButton(header, ShowRecipesInfo);

  // The header is 104 high and sits kMargin from the top, so the views begin 8 below it. Both fill
  // the same area, and UpdateRecipesPage shows one of them.
  const Place views = At::Fill({0, 104 + Theme::kMargin + 8, 0, 0});
  listView_ =
      &page.Add<RecipesInfoGrid>(Place(views).Named("list_view"), *_cardsCraftingTable, RecipesInfoGrid::View::List);
  gridView_ =
      &page.Add<RecipesInfoGrid>(Place(views).Named("grid_view"), *_cardsCraftingTable, RecipesInfoGrid::View::Grid);
}

void RunesMenu::OnPageOpened() {
  OpenCraftingPage();
  // OpenCraftingPage returns at once while the page is not built, so the badge is updated here as
  // well.
  UpdateActionsNumber();
}

void RunesMenu::UpdateActionsNumber() {
  // Missing crafting data counts as nothing waiting, which lets this run before the first load.
  const bool isWaiting = PlayerData::Crafting && PlayerData::Crafting->CraftingCompleted;
  MenuButton().SetNumber(isWaiting ? 1 : 0);
}

// This is also the way back from the recipe book, so closing the book lands on cards crafting with
// the collection scrolled to its top.
void RunesMenu::OpenCraftingPage() {
  if (!IsBuilt()) return;
  craftingPage_->SetActive(true);
  recipesPage_->SetActive(false);
  mode = Mode::CARDS_CRAFTING;
  OpenCurrentMode();
  collectionScroll_->SetOffset(0);
}

void RunesMenu::OpenMode(Mode newMode) {
  mode = newMode;
  OpenCurrentMode();
}

// Expects mode to be set already. For RUNES_CRAFTING, which is 2, it shows _modePanels[2], hides
// the other two and shows the separator row with the blanks.
void RunesMenu::OpenCurrentMode() {
  for (std::size_t i = 0; i < _modePanels.size(); ++i)
    _modePanels[i]->SetActive(static_cast<int>(i) == static_cast<int>(mode));
  modeTabs_->SetState(static_cast<int>(mode));
  UpdateCraftingPage();
  _separatorPanels[0]->SetActive(IsCardsCrafting());
  _separatorPanels[1]->SetActive(!IsCardsCrafting());
}

void RunesMenu::UpdateCraftingPage() {
  if (!IsBuilt()) return UpdateActionsNumber();
  // In each case the two tables that go out of sight are reset before the shown one is refreshed,
  // so no runes stay behind on a hidden table. A new mode needs a case here, a panel and a tab.
  switch (mode) {
    case Mode::RUNES_CRAFTING:
      _cardsCraftingTable->ResetTable(false);
      _runeDestroyingTable->ResetTable(false);
      _runeCraftingTable->OnPanelOpened();
      offerBoughtPanel_->SetActive(false);
      break;
    case Mode::RUNES_DESTROYING:
      _cardsCraftingTable->ResetTable(false);
      _runeCraftingTable->ResetTable(false);
      _runeDestroyingTable->OnPanelOpened();
      offerBoughtPanel_->SetActive(false);
      break;
    case Mode::CARDS_CRAFTING:
      _runeDestroyingTable->ResetTable(false);
      _runeCraftingTable->ResetTable(false);
      _cardsCraftingTable->UpdateTable();
      // The button and the tag follow the same flag in opposite ways, so exactly one of them is
      // active in this mode.
      showOfferBtn->SetActive(!State().OfferActivated);
      offerBoughtPanel_->SetActive(State().OfferActivated);
      break;
  }
  // This follows the resets because it rewrites the count of every cell.
  UpdateCollection();
  UpdateActionsNumber();
}

void RunesMenu::UpdateCollection() {
  if (!IsBuilt()) return;
  // The cells are made once, in the order of the database, and later calls only change their
  // counts. The id is the position in that list, so the first rune gets id 0 and the name
  // "rune_0".
  if (cells_.empty()) {
    for (const Crafting::Rune& rune : Content().Runes) {
      const int id = static_cast<int>(cells_.size());
      auto& cell =
          collectionGrid_->Add<CollectionRune>(At::Fill().Named(fmt::format("rune_{}", id)), *_cardsCraftingTable,
                                               *_runeDestroyingTable, *_runeCraftingTable);
      cell.SetRune(rune, id);
      cells_.push_back(&cell);
    }
  }
  for (CollectionRune* cell : cells_) cell->SetCount(State().GetRuneCount(*cell->rune));
  _cardsCraftingTable->ResetSources();
}

CollectionRune* RunesMenu::GetCollectionRuneById(int id) const {
  // std::ssize keeps the comparison signed. An id of -1, an id equal to the number of cells, and
  // any id before the cells exist give null.
  return id >= 0 && id < std::ssize(cells_) ? cells_[id] : nullptr;
}

void RunesMenu::OpenRecipesPage() {
  TutorialController::OpenedRecipes();
  recipesPage_->SetActive(true);
  craftingPage_->SetActive(false);
  UpdateRecipesPage();
}

void RunesMenu::UpdateRecipesPage() {
  if (!IsBuilt()) return;
  std::string caption = LocalizationManager::GetTranslate("Recipes_Book_Caption_Key");
  // Replaces the first occurrence of a placeholder and leaves the caption alone if the translation
  // lacks it. With 7 of 40 recipes unlocked, "{UNLOCKED}/{TOTAL}" becomes "7/40".
  const auto fill = [&caption](std::string_view blank, std::size_t value) {
    if (const std::size_t at = caption.find(blank); at != std::string::npos) {
      caption.replace(at, blank.size(), std::to_string(value));
    }
  };
  fill("{UNLOCKED}", State().UnlockedRecipes.size());
  fill("{TOTAL}", Content().Recipes.size());
  recipesCaption_->SetPlainText(caption);
  listView_->SetActive(recipesView == 0);
  gridView_->SetActive(recipesView == 1);
  // The icon shows the view that a press leads to, not the current one: the list carries the grid
  // icon.
  viewSwitch_->icon.SetPicture(recipesView == 0 ? "icons/view_grid" : "icons/view_list");
  listView_->UpdateGrid();
  gridView_->UpdateGrid();
}

void RunesMenu::ChangeRecipesView() {
  // The choice outlives closing the book, since OpenCraftingPage does not touch recipesView.
  recipesView = recipesView == 0 ? 1 : 0;
  UpdateRecipesPage();
}

void RunesMenu::BackFromRecipes() {
  TutorialController::ClosedRecipes();
  OpenCraftingPage();
}

void RunesMenu::ShowX4Offer() { PopupManager::Instance->ShowRunesCraftingOffer(); }

void RunesMenu::ShowInfo() { PopupManager::Instance->ShowRunesInfoWindow(); }

void RunesMenu::ShowRecipesInfo() { PopupManager::Instance->ShowRecipesInfoWindow(); }
