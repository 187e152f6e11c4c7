/*
 * Builds the collection page, switches between its tabs and keeps its number badges current. Build
 * makes one tile per card and per hero. After that a tab change runs through OnMenuStateChanged to
 * ShowShelf, which sorts the records and deals the tiles between a grid of unlocked and a grid of
 * locked ones. The deck is shown by two panels, one in the list and one that slides in over it,
 * and each deal ends by refreshing both. The badge count works before Build, but whatever touches
 * the scroll view or the in-use panel needs Build to have run.
 */
#include "menus/collection/cards_menu.h"

#include <algorithm>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "menus/collection/deck/deck_views.h"
#include "menus/collection/deck/dragging_image.h"
#include "menus/collection/deck/in_use_panel.h"
#include "menus/collection/deck/sliding_deck.h"
#include "menus/collection/deck/tile_subjects.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "shell/pages/scrolling_menu_button.h"
#include "shell/ui_controller.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/tabs/sub_menu_panel.h"

using UI::Screens::Skills::SkillsScreen;

namespace {

constexpr float kTabsHeight = 84;
constexpr float kBelowTabs = Theme::kMargin + kTabsHeight + 4;
constexpr Insets kListPadding{Theme::kMargin, 8, Theme::kMargin, 36};
constexpr float kHeadingHeight = 56;

// Four card columns take 4 x 138 + 3 x 36 = 660 and three hero columns 3 x 190 + 2 x 40 = 650, so
// the two tabs come out almost equally wide.
constexpr int kCardColumns = 4;
constexpr Vec2 kCardCell{138, 184};
constexpr Vec2 _cardsSpacing{36, 14};
constexpr int kHeroColumns = 3;
constexpr Vec2 kHeroCell{190, 282};
// Lower than kHeroCell but just as wide: hero tiles are made for the width kHeroCell.x and then
// move between both grids.
constexpr Vec2 kLockedHeroCell{190, 200};
constexpr Vec2 _heroesSpacing{40, 12};

// A caption between two rules, over a grid.
LocalizedText& AddHeading(Widget& row, std::string captionName) {
  // Both helpers append to the row, so the calls below run from left to right: rule, gem, caption,
  // gem, rule. The caption starts empty and is returned for the caller to fill.
  const auto addRule = [&row] { row.Add<Image>(At::Size(kFill, 4), "ui/pill", Color::Hex(0x7468d0)); };
  const auto addGem = [&row] { row.Add<Image>(At::Size(22, 22), "icons/star"); };
  addRule();
  addGem();
  auto& caption = row.Add<LocalizedText>(At::Size().Margin({6, 0}).Named(std::move(captionName)), "", Theme::kHeading);
  addGem();
  addRule();
  return caption;
}

template <class Records>
int CountUpgradable(const Records& records) {
  return static_cast<int>(std::ranges::count_if(records, [](const auto& record) { return record->CanUpgrade(); }));
}

// Overloads for the two kinds of record, so that ShowShelf can sort either with the same code.
CardRarity RarityOf(const CardData& card) { return card.CardInfo.Rarity(); }
CardRarity RarityOf(const HeroData& hero) { return hero.Hero.CardRarity(); }

}  // namespace

// The tiles are children of the two grids, so switching the grids is enough to show or hide a
// whole tab.
template <class Tile>
void CardsMenu::Shelf<Tile>::SetActive(bool isActive) {
  collected->SetActive(isActive);
  notCollected->SetActive(isActive);
}

// Data may load before the page is built. The tile lists are still empty then, and UpdateCardsUI
// comes down to the badge count.
void CardsMenu::OnStart() { PlayerData::OnDataLoaded.Connect(*this, &CardsMenu::UpdateCardsUI); }

// The order matters. BuildTabs comes first because the deck panels take the tab menu by reference,
// and the tab handler is connected last because it uses the sliding deck, the grids and the tiles.
void CardsMenu::Build() {
  const Insets belowTabs{0, kBelowTabs, 0, 0};
  cardsAndHeroesScreen = &Add(At::Fill(belowTabs));
  cardsAndHeroesScreen->clipsChildren = true;
  skillsScreen = &Add(At::Fill(belowTabs)).Add<SkillsScreen>(At::Fill());
  BuildTabs();

  _mainScroll = &cardsAndHeroesScreen->Add<AdvancedScrollRect>(At::Fill().Named("list"));
  Stack& content = _mainScroll->Content();
  content.SetPadding(kListPadding);
  _inUsePanel = &content.Add<InUsePanel>(At::Size(kFill, kAuto).Named("in_use"));
  _inUsePanel->SetActive(false);
  _inUsePanel->OnCancelled.Connect(*this, &CardsMenu::CloseInUsePanel);
  // Holds the deck's place above the list. The panel itself can only be made after BuildList,
  // which creates the status caption it writes to.
  Widget& deckPlace = content.Add(At::Size(kFill, DeckPanel::kHeight));
  BuildList(content);
  deckPanel = &deckPlace.Add<DeckPanel>(At::Fill().Named("deck"), *mainMenu, *collectedStatus_);

  // The margins repeat the list's padding, so the sliding deck lines up with the sides of the one
  // in the list.
  const Place shownPlace = At::Top(kFill, DeckPanel::kHeight).Margin({Theme::kMargin, kListPadding.top});
  _slidingDeck = &cardsAndHeroesScreen->Add<SlidingDeck>(shownPlace, *deckPanel, *_mainScroll);
  slidingDeckPanel_ = &_slidingDeck->Add<DeckPanel>(At::Fill().Named("sliding_deck"), *mainMenu, *collectedStatus_);
  _draggingCard = &Add<MenuDraggingCard>();
  _draggingHero = &Add<MenuDraggingHero>();
  BuildTiles();

  mainMenu->OnStateChanged.Connect(*this, &CardsMenu::OnMenuStateChanged);
  mainMenu->SetState(kCards);
  UpdateActionsCount();
}

void CardsMenu::BuildTabs() {
  mainMenu = &Add<SubMenuPanel>(At::Top(kFill, kTabsHeight).Margin(Theme::kMargin).Named("tabs"));
  const auto addTab = [this](Picture icon, std::string_view captionKey, std::string tabName, TutorialElement element) {
    TextButton& tab = mainMenu->AddTab(icon, captionKey);
    tab.name = std::move(tabName);
    TutorialController::Mark(element, tab);
    return &tab.Add<NumberPanel>(At::TopRight().Offset(4, -12).Named("badge"));
  };
  // Added in the order of the Tab enum, whose values OnMenuStateChanged switches on.
  cardsActionsNumber = addTab("icons/tab_cards", "Tab_Cards_Key", "cards_tab", TutorialElement::cardsScreenBtn);
  heroesActionsNumber = addTab("heroes/viking", "Tab_Heroes_Key", "heroes_tab", TutorialElement::heroesScreenBtn);
  skillsActionsNumber_ = addTab("icons/skill_point", "Tab_Skills_Key", "skills_tab", TutorialElement::skillsScreenBtn);
}

// Cards and heroes share one column, each with a grid above and a grid below the separator. Just
// one pair is active at a time, so the headings serve both tabs.
void CardsMenu::BuildList(Widget& parent) {
  _mainPanels = &parent.Add(At::Size(kFill, kAuto));
  auto& list = _mainPanels->Add<Column>(At::Top(kFill, kAuto));
  const auto addGrid = [&list](const char* gridName, int columns, Vec2 cell, Vec2 spacing) {
    return &list.Add<Grid>(At::Size(kFill, kAuto).Named(gridName), columns, cell, spacing);
  };
  collectedStatus_ = &AddHeading(list.Add<Row>(At::Size(kFill, kHeadingHeight), 8), "collected_count");
  cardsBuffer.collected = addGrid("collected", kCardColumns, kCardCell, _cardsSpacing);
  heroesBuffer.collected = addGrid("collected", kHeroColumns, kHeroCell, _heroesSpacing);
  _separator = &list.Add<Row>(At::Size(kFill, kHeadingHeight).Margin({0, 4}).Named("separator"), 8);
  _notFoundCaption = &AddHeading(*_separator, "caption");
  cardsBuffer.notCollected = addGrid("not_collected", kCardColumns, kCardCell, _cardsSpacing);
  heroesBuffer.notCollected = addGrid("not_collected", kHeroColumns, kLockedHeroCell, _heroesSpacing);

  // Added after the column so that it dims the lists during a drag; SetDragMode switches it.
  _draggingBg = &_mainPanels->Add<Image>(At::Fill({-4, 4, -4, -12}), "ui/rounded", Theme::kDim.WithAlpha(0.65f));
  _draggingBg->SetActive(false);
}

// Needs the player's records to be loaded. ShowShelf looks up tile i for record i with at(), which
// throws if there are fewer tiles than records. New tiles all start in the collected grid, until
// the first deal.
void CardsMenu::BuildTiles() {
  while (cardsBuffer.tiles.size() < PlayerData::AllCards.size()) {
    auto& tile = cardsBuffer.collected->Add<MenuCard>(At::Fill().Named("card"), kCardCell.x);
    tile.Attach<MenuCardDraggingSubject>(tile);
    cardsBuffer.tiles.push_back(&tile);
  }
  while (heroesBuffer.tiles.size() < PlayerData::AllHeroes.size()) {
    auto& tile = heroesBuffer.collected->Add<MenuHero>(At::Fill().Named("hero"), kHeroCell.x);
    tile.Attach<MenuHeroDraggingSubject>(tile);
    heroesBuffer.tiles.push_back(&tile);
  }
}

void CardsMenu::OnPageOpened() {
  ScrollToTop();
  CloseInUsePanel();
  UpdateActionsCount();
  mainMenu->SetState(kCards);
  // The skills tutorial waits while another one is running or queued, and is not started again
  // once completed.
  const bool isTutorialDue = TutorialController::IsActive || TutorialController::AdditionalTutorialQueued;
  if (!isTutorialDue && !PlayerData::Skills->TutorialCompleted) TutorialController::StartSkillsTutorial();
}

void CardsMenu::ScrollToTop() { _mainScroll->SetOffset(0); }

// Runs the tab handler again with the current state, which sorts and deals the tiles as a tab
// change would.
void CardsMenu::UpdateGrid() {
  UpdateActionsCount();
  if (IsBuilt()) OnMenuStateChanged(mainMenu->State());
}

// Moves no tile: a card unlocked since the last deal changes grids when ShowShelf runs, not here.
void CardsMenu::UpdateCardsUI() {
  for (MenuCard* tile : cardsBuffer.tiles) tile->UpdateUI();
  for (MenuHero* tile : heroesBuffer.tiles) tile->UpdateUI();
  UpdateActionsCount();
}

// With 3 cards, 1 hero and 2 skills to upgrade, the page's button shows 6 and the tabs 3, 1 and 2.
// Before Build there are no tabs, and the button alone is set.
void CardsMenu::UpdateActionsCount() {
  const int cards = CountUpgradable(PlayerData::AllCards);
  const int heroes = CountUpgradable(PlayerData::AllHeroes);
  const int skills = SkillsScreen::UpdateActionsNumber();
  MenuButton().SetNumber(cards + heroes + skills);
  if (!mainMenu) return;
  cardsActionsNumber->SetNumber(cards);
  heroesActionsNumber->SetNumber(heroes);
  skillsActionsNumber_->SetNumber(skills);
}

void CardsMenu::UpdateDeckPanels(int selectionId) {
  if (!IsBuilt()) return;
  deckPanel->UpdatePanel(selectionId);
  slidingDeckPanel_->UpdatePanel(selectionId);
}

// ShowShelf gives the tiles their records in sorted order, so the first match in the list is also
// the first on the page. On another tab the card grids are inactive and the result is null.
MenuCard* CardsMenu::GetUpgradableCard() const {
  const auto found = std::ranges::find_if(cardsBuffer.tiles, [](const MenuCard* tile) {
    return tile->IsActiveInHierarchy() && tile->CardData->CanUpgrade();
  });
  return found == cardsBuffer.tiles.end() ? nullptr : *found;
}

void CardsMenu::OnMenuStateChanged(int newState) {
  // The in-use panel takes the place of the lists, so it has to go before another tab can show its
  // own.
  CloseInUsePanel();
  switch (newState) {
    case kCards: return ShowCards();
    case kHeroes: return ShowHeroes();
    default: return ShowSkills();
  }
}

void CardsMenu::ShowCards() {
  heroesBuffer.SetActive(false);
  ShowShelf(cardsBuffer, PlayerData::AllCards, "Cards_Found");
}

void CardsMenu::ShowHeroes() {
  cardsBuffer.SetActive(false);
  ShowShelf(heroesBuffer, PlayerData::AllHeroes, "Not_found_Heroes");
}

void CardsMenu::ShowSkills() {
  cardsAndHeroesScreen->SetActive(false);
  skillsScreen->OpenScreen();
}

// Takes the records by value, because it sorts them and the player's own list must keep its order.
template <class Tile, class Record>
void CardsMenu::ShowShelf(Shelf<Tile>& shelf, std::vector<std::shared_ptr<Record>> records,
                          std::string_view notFoundKey) {
  cardsAndHeroesScreen->SetActive(true);
  skillsScreen->CloseScreen();
  shelf.SetActive(true);
  _notFoundCaption->Localize(notFoundKey);

  // False sorts before true, so unlocked records come first, then lower rarities. Equal ones keep
  // the order of the player's list. An unlocked record of the highest rarity still precedes a
  // locked one of the lowest.
  std::ranges::stable_sort(records, {},
                           [](const auto& record) { return std::pair(!record->IsUnlocked, RarityOf(*record)); });
  for (std::size_t i = 0; i < records.size(); ++i) {
    Tile& tile = *shelf.tiles.at(i);
    Grid& grid = records[i]->IsUnlocked ? *shelf.collected : *shelf.notCollected;
    if (tile.Parent() != &grid) tile.SetParent(grid);
    // Done for each tile in turn, this leaves the grid's children in sorted order, even those that
    // did not change grids.
    tile.BringToFront();
    tile.SetData(records[i]);
    tile.SetDraggable(records[i]->IsUnlocked);
  }
  // With everything unlocked the lower grid is empty, and its heading would stand over nothing.
  _separator->SetActive(!shelf.notCollected->Children().empty());
  UpdateDeckPanels(UIController::kCurrentDeck);
}
