#pragma once

#include <memory>
#include <vector>

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

class CardData;
class Column;
class DeckPanel;
class Grid;
class HeroData;
class InUsePanel;
class Label;
class LocalizedText;
class MenuCard;
class MenuDraggingCard;
class MenuDraggingHero;
class MenuHero;
class NumberPanel;
class ScrollView;
class SlidingDeck;
namespace UI::CustomElements {
class SubMenuPanel;
}
namespace UI::Screens::Skills {
class SkillsScreen;
}

// The collection page. Two tabs list every card and every hero under a view of the current deck, into which they can be
// dragged or tapped; the third is the skill tree. Until the page is built it only keeps its badge right.
class CardsMenu final : public ScrollingMenuPage, public Single<CardsMenu> {
 public:
  enum Tab { kCards, kHeroes, kSkills };

  using ScrollingMenuPage::ScrollingMenuPage;

  void OnPageOpened() override;

  // Sorts the current tab's tiles anew, which also closes the in-use panel.
  void UpdateGrid();
  // Refreshes the tiles where they stand.
  void UpdateCardsUI();
  void UpdateActionsCount();
  void UpdateDeckPanels(int selectionId);
  void ScrollToTop();
  // The first on the page, or null.
  MenuCard* GetUpgradableCard() const;

  // Editing the deck by tap: the in-use panel holds up the newcomer, and a tap on a slot puts it there.
  void OpenInUsePanel(std::shared_ptr<CardData> card);
  void OpenInUsePanel(std::shared_ptr<HeroData> hero);
  void CloseInUsePanel();
  void SwapClick(MenuCard& slot);
  void SwapClick(MenuHero& slot);

  // Editing the deck by drag. The tutorials refuse cards, but not heroes.
  bool IsDragging() const;
  void OnCardDraggingStarted(MenuCard& tile);
  void OnCardDrag();
  void OnCardEndDrag();
  void OnCardDraggingEnded(const std::shared_ptr<CardData>& card);
  void OnHeroDraggingStarted(MenuHero& tile);
  void OnHeroDrag();
  void OnHeroEndDrag();
  void OnHeroDraggingEnded(const std::shared_ptr<HeroData>& hero);
  // The pointer enters and leaves a slot.
  void SetSwappedCard(MenuCard& slot);
  void ResetSwappedCard(MenuCard& slot);
  void SetSwappedHero(MenuHero& slot);
  void ResetSwappedHero(MenuHero& slot);

 private:
  // One tab's tiles, which are made once, and the two grids among which they are dealt.
  template <class Tile>
  struct Shelf {
    void SetActive(bool isActive);

    std::vector<Tile*> tiles;
    Grid* collected = nullptr;
    Grid* notCollected = nullptr;
  };

  void OnStart() override;
  void Build() override;
  void BuildTabs();
  void BuildList(Widget& parent);
  void BuildTiles();

  void OnMenuStateChanged(int newState);
  void ShowCards();
  void ShowHeroes();
  void ShowSkills();
  template <class Tile, class Record>
  void ShowShelf(Shelf<Tile>& shelf, std::vector<std::shared_ptr<Record>> records, std::string_view notFoundKey);

  void SetInUseOpened(bool isOpened);
  void SetDragMode(bool isDragging);

  UI::CustomElements::SubMenuPanel* mainMenu = nullptr;
  NumberPanel* cardsActionsNumber = nullptr;
  NumberPanel* heroesActionsNumber = nullptr;
  NumberPanel* skillsActionsNumber_ = nullptr;
  Widget* cardsAndHeroesScreen = nullptr;
  UI::Screens::Skills::SkillsScreen* skillsScreen = nullptr;

  ScrollView* _mainScroll = nullptr;
  InUsePanel* _inUsePanel = nullptr;
  DeckPanel* deckPanel = nullptr;
  // The lists, which make way for the in-use panel.
  Widget* _mainPanels = nullptr;
  Label* collectedStatus_ = nullptr;
  Widget* _separator = nullptr;
  LocalizedText* _notFoundCaption = nullptr;
  Shelf<MenuCard> cardsBuffer;
  Shelf<MenuHero> heroesBuffer;

  SlidingDeck* _slidingDeck = nullptr;
  DeckPanel* slidingDeckPanel_ = nullptr;
  Widget* _draggingBg = nullptr;
  MenuDraggingCard* _draggingCard = nullptr;
  MenuDraggingHero* _draggingHero = nullptr;

  // The slot under the pointer.
  MenuCard* swappedCard = nullptr;
  MenuHero* swappedHero = nullptr;
  bool inUseOpened = false;
};
