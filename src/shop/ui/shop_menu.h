#pragma once

#include <array>
#include <vector>

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"
#include "shell/widgets/buttons.h"

class AdvancedScrollRect;
class Column;
class Image;
class LocalizedText;
class OffersMenu;
class ShopItem;
class TimerPanel;
struct ShopMainItemsData;
namespace UI::CustomElements {
class SubMenuPanel;
}

// The shop page of the main menu, page 0. Its offers tab holds the special offers and the daily deals (a free chest and
// five cards or heroes for coins, `DailyDeals`); its resources tab the crystal packs, the coin packs, the chests and
// what is bought once. Every tile on it is a `ShopItem`, and `BuyItem` is the buy button of most of them.
class ShopMenu final : public ScrollingMenuPage, public Single<ShopMenu> {
 public:
  enum Tab { kOffersTab = 0, kResourcesTab = 1 };

  using ScrollingMenuPage::ScrollingMenuPage;

  // The pack amounts that the shop's tiles show and grant.
  static const ShopMainItemsData& MainItemsData();

  void OnPageOpened() override;

  void ScrollToTop();
  // Each shows the resources tab, at that section.
  void ScrollToCrystals();
  void ScrollToCoins();
  void ScrollToRunes();

  void BuyItem(ShopItem& item);
  void ApplyItems(ShopItem& item);
  void PromoItemPurchased(ShopItem& item);
  void UpdateItemsPurchasedState();
  void UpdateActionsCount();
  void UpdateResetButton();
  void OnMenuStateChanged(int newState);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Build() override;
  void BuildOffers(Column& tab);
  void BuildResources(Column& tab);
  void BuildResetButton(Widget& header);
  void ShowDeals();
  void OnDataLoaded();
  void OnTimerEnd();
  void OnBackgroundChanged(bool isInBackground);
  void ScrollToSection(Widget* section);
  // Each price in currency shows whether the wallet pays it.
  void UpdateCosts();

  UI::CustomElements::SubMenuPanel* _menu = nullptr;
  LocalizedText* _menuCaption = nullptr;
  AdvancedScrollRect* _mainScroll = nullptr;
  Column* _offersContent = nullptr;
  Column* _resourcesContent = nullptr;
  // The place that the special offers fill; it lies above the daily deals.
  Column* specialOffers_ = nullptr;
  OffersMenu* offersMenu_ = nullptr;
  std::vector<ShopItem*> promoItems;
  TextButton* _resetBtn = nullptr;
  std::array<Widget*, 4> _resetButtonPanels{};
  TimerPanel* _resetTimer = nullptr;
  std::vector<ShopItem*> nonConsumables;
  std::vector<ShopItem*> items_;
  Widget* _gemsPanel = nullptr;
  Widget* _coinsPanel = nullptr;
  Widget* pendingSection_ = nullptr;
  bool scrollPending_ = false;
  // The coins, crystals and friendship points that the prices were last shown against.
  std::array<int, 3> pricedWallet_{};
};
