/*
 * Builds the shop page and routes its buy buttons. Build lays out the offers and resources tabs,
 * with AddSection and AddItem making the panels and tiles, and keeps pointers to the tiles in
 * promoItems, items_ and nonConsumables for later refreshes. A price in game currency goes from
 * BuyItem through ApplyItems, which marks the deal as taken and hands out the content, while real
 * money goes to PurchasesManager. The daily deals live in DailyDeals, whose OnChanged makes
 * ShowDeals refill the same tiles. Signals are connected in OnStart and can arrive before the page
 * is built, so the refreshes check for that first.
 */
#include "shop/ui/shop_menu.h"

#include <ranges>

#include "core/json.h"
#include "core/routine.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/utilities/scroll_rect_extensions.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/tabs/sub_menu_panel.h"
#include "shop/daily_deals.h"
#include "shop/purchases_manager.h"
#include "shop/ui/offers/offers_menu.h"
#include "shop/ui/shop_item.h"
#include "shop/ui/shop_layout_data.h"

namespace {

using CurrencyExtensions::ToGroupedFormat;

using ResourceType = ShopItemData::ResourceType;
using ItemType = ShopItemData::ItemType;
using Currency = ChestPriceData::CurrencyType;
using UI::CustomElements::SubMenuPanel;

constexpr float kTabsHeight = 84;
// The scroll area begins under the tabs: their top margin, their height and a gap of 8.
constexpr float kScrollTop = Theme::kMargin + kTabsHeight + 8;
constexpr int kColumns = 3;
constexpr float kTileGap = 12;
constexpr float kHeaderHeight = 64;
constexpr float kPanelPadding = 14;
constexpr float kResetButtonWidth = 236;

// Rounds the rows up, so 7 items in 3 columns give (7 + 2) / 3 = 3 rows, with 3 tile heights and
// the 2 gaps between them.
float GridHeight(std::size_t items) {
  const std::size_t rowCount = (items + kColumns - 1) / kColumns;
  const auto rows = static_cast<float>(rowCount);
  return rows * ShopItem::kHeight + (rows - 1) * kTileGap;
}

// A panel with a heading over a grid of tiles.
struct Section {
  Widget* panel;
  Row* header;
  Grid* grid;
};

Section AddSection(Column& tab, std::string name, Picture icon, std::string_view captionKey, std::size_t items) {
  // The height is fixed here from `items`, so a grid given more tiles than that outgrows its
  // panel. The last 8 is the column's own gap between heading and grid.
  const float height = kHeaderHeight + GridHeight(items) + 2 * kPanelPadding + 8;
  auto& panel = tab.Add<Image>(At::Size(kFill, height).Named(std::move(name)), "ui/panel");
  panel.blocksPointer = true;
  auto& column = panel.Add<Column>(At::Fill({kPanelPadding, kPanelPadding - 4, kPanelPadding, kPanelPadding}), 8);
  auto& header = column.Add<Row>(At::Size(kFill, kHeaderHeight), Theme::kGap);
  header.Add<Image>(At::Size(52, 52), icon);
  header.Add<LocalizedText>(At::Size(kFill, kFill).Named("caption"), captionKey, Theme::kHeading.Left());
  auto& grid = column.Add<Grid>(At::Size(kFill, kAuto), kColumns, Vec2(ShopItem::kWidth, ShopItem::kHeight),
                                Vec2(kTileGap, kTileGap), Align::Center);
  return {&panel, &header, &grid};
}

// The first content line picks the tile's class, so Content must hold at least one line: front()
// of an empty vector is undefined. The tile takes the item's name, by which it is found on the
// page.
ShopItem& AddItem(Grid& grid, const ShopLayoutData::Item& setup, bool isPromo = false) {
  const Place place = At::Fill().Named(setup.Name);
  switch (setup.Content.front().Type()) {
    case ResourceType::SEASON_PASS: return grid.Add<SeasonPassShopItem>(Place(place), setup, isPromo);
    case ResourceType::NO_ADS:
    case ResourceType::MORE_QUESTS: return grid.Add<AdditionalShopItem>(Place(place), setup, isPromo);
    case ResourceType::X2_GOLD: return grid.Add<X2GoldShopItem>(Place(place), setup, isPromo);
    default: return grid.Add<ShopItem>(Place(place), setup, isPromo);
  }
}

// The price names a currency but no amount. BuildOffers shows the tile as free and connects its
// button to OpenFreeChest, so that button does not go through BuyItem.
ShopLayoutData::Item FreeChestSetup() {
  return {.Name = "free_chest",
          .CaptionKey = "Chest_Free_Key",
          .Image = "chests/free",
          .Content = {{.resourceType = ResourceType::FREE_CHEST, .amount = 1}},
          .Price = {.Currency = Currency::COINS}};
}

// A deal's tile is built before its deal is known. ShowDeals puts in the card or hero, the points
// and the cost, again for each new set, so the tiles are never rebuilt. Slots count from 1, as in
// DailyDeals.
ShopLayoutData::Item DealSetup(int slot) {
  return {.Name = fmt::format("deal_{}", slot),
          .Content = {{.resourceType = ResourceType::SPECIFIC_CARD, .amount = 1}},
          .Price = {.Currency = Currency::COINS}};
}

// Null means that the type is no chest, which ApplyItems takes as nothing to open. The chests
// belong to ChestsManager.
const Chest* ChestGranted(ResourceType type) {
  switch (type) {
    case ResourceType::CHEST_COMMON: return &ChestsManager::UsualChest();
    case ResourceType::CHEST_RARE: return &ChestsManager::RareChest();
    case ResourceType::CHEST_EPIC: return &ChestsManager::EpicChest();
    case ResourceType::CHEST_LEGENDARY: return &ChestsManager::LegendaryChest();
    // Bought as an item, the free chest is the one after a match, not the shop's daily one.
    case ResourceType::FREE_CHEST: return &ChestsManager::HelpChest();
    default: return nullptr;
  }
}

Vec2 FlyOrigin(const ShopItem& item) { return item.CanvasRect().Center(); }

}  // namespace

const ShopMainItemsData& ShopMenu::MainItemsData() { return PurchasesManager::Instance->MainItemsData; }

// The deals may change before the page is built. ShowDeals then returns at once, but
// UpdateActionsCount still runs, as the number on the menu button has to be right before the shop
// is first opened.
void ShopMenu::OnStart() {
  PlayerData::OnDataLoaded.Connect(*this, &ShopMenu::OnDataLoaded);
  DailyDeals::Instance->OnChanged.Connect(*this, [this] {
    ShowDeals();
    UpdateActionsCount();
  });
  Engine::Instance->OnBackgroundChanged.Connect(*this, &ShopMenu::OnBackgroundChanged);
  UpdateActionsCount();
}

// The countdown stood still meanwhile, and a new local day may have begun.
void ShopMenu::OnBackgroundChanged(bool isInBackground) {
  if (isInBackground) return;
  DailyDeals::Instance->CheckTimeExpiration(true);
  if (IsBuilt()) UpdateResetButton();
}

// Loaded data may bring other purchases, so the tiles of what is bought once are asked again.
// Before the page is built that list is empty and only the menu button's number changes.
void ShopMenu::OnDataLoaded() { UpdateItemsPurchasedState(); }

void ShopMenu::Build() {
  _menu = &Add<SubMenuPanel>(At::Top(kFill, kTabsHeight).Margin(Theme::kMargin).Named("tabs"));
  _menu->AddTab("icons/gift", "Offers_Key").name = "offers_tab";
  _menu->AddTab("icons/crystal", "Resources_Key").name = "resources_tab";

  _mainScroll = &Add<AdvancedScrollRect>(At::Fill({0, kScrollTop, 0, 0}).Named("shop_scroll"));
  Stack& content = _mainScroll->Content();
  content.SetPadding({Theme::kMargin, 0, Theme::kMargin, 24});
  auto& page = content.Add<Column>(At::Size(kFill, kAuto), Theme::kGap);
  _menuCaption = &page.Add<Ribbon>(At::Size(kFill, Ribbon::kHeight).Named("caption"), "Offers_Key").Title();
  _offersContent = &page.Add<Column>(At::Size(kFill, kAuto).Named("offers"), Theme::kGap);
  _resourcesContent = &page.Add<Column>(At::Size(kFill, kAuto).Named("resources"), Theme::kGap);
  BuildOffers(*_offersContent);
  BuildResources(*_resourcesContent);

  // Connected after both tabs are filled, since the handler switches their columns on and off. The
  // direct call then sets the first state: offers shown, resources hidden and the ribbon's caption
  // to match.
  _menu->OnStateChanged.Connect(*this, &ShopMenu::OnMenuStateChanged);
  OnMenuStateChanged(kOffersTab);
  ShowDeals();
}

void ShopMenu::BuildOffers(Column& tab) {
  specialOffers_ = &tab.Add<Column>(At::Size(kFill, kAuto).Named("special_offers"), Theme::kGap);
  offersMenu_ = &specialOffers_->Add<OffersMenu>(At::Size(kFill, kAuto));

  const Section deals =
      AddSection(tab, "daily_deals", "icons/clock", "Shop_Daily_Deals_Key", 1 + DailyDeals::kDealsCount);
  BuildResetButton(*deals.header);
  ShopItem& freeChest = AddItem(*deals.grid, FreeChestSetup(), true);
  freeChest.ShowAsFree();
  freeChest.buyBtn.OnClick.Connect(freeChest, [&freeChest] { freeChest.OpenFreeChest(); });
  auto& info =
      freeChest.Add<IconButton>(At::TopLeft(56, 56).Offset(6, 84).Named("info"), Theme::kSelectButton, "icons/info");
  // The chest is taken by its own button, so its window only tells what it holds.
  info.OnClick.Connect(freeChest, [] {
    PopupManager::Instance->ShowChestWindow(ChestsManager::FreeShopChest(), std::nullopt, 1, {}, false, true);
  });
  // The free chest must stay at index 0 and deal N at index N. ShowDeals, UpdateCosts and
  // PromoItemPurchased all read a tile's slot from its place in promoItems.
  promoItems.push_back(&freeChest);
  for (int slot = 1; slot <= DailyDeals::kDealsCount; ++slot) {
    ShopItem& deal = AddItem(*deals.grid, DealSetup(slot), true);
    deal.buyBtn.OnClick.Connect(deal, [this, &deal] { BuyItem(deal); });
    promoItems.push_back(&deal);
  }
}

// Puts four faces on one button, of which UpdateResetButton shows the one that fits the resets
// left: a video, the first price, the last price or the countdown. The button's own caption is
// switched off to make room for them.
void ShopMenu::BuildResetButton(Widget& header) {
  _resetBtn =
      &header.Add<TextButton>(At::Size(kResetButtonWidth, kHeaderHeight).Named("reset"), Theme::kSpecialButton, "", 24);
  ButtonFace& face = _resetBtn->content;
  face.caption.SetActive(false);
  _resetBtn->OnClick.Connect(*this, [] { DailyDeals::Instance->ResetClick(); });

  auto& forVideo = face.Add<Row>(At::Size().Named("reset_0"), 6);
  forVideo.Add<Image>(At::Size(36, 36), "icons/video");
  forVideo.Add<LocalizedText>(At::Size(), "Shop_New_Deals_Key", Theme::kHeading.Sized(24));
  _resetButtonPanels[0] = &forVideo;
  // Prices are indexed by the resets left less one, so the last paid reset costs kResetCoins[0]
  // and the one before it kResetCoins[1]. UpdateResetButton looks them up in the same way.
  _resetButtonPanels[1] = &face.Add<Tag>(At::Size().Named("reset_1"), "icons/coin",
                                         ToGroupedFormat(DailyDeals::kResetCoins[1]), Theme::kHeading.Sized(24));
  _resetButtonPanels[2] = &face.Add<Tag>(At::Size().Named("reset_2"), "icons/coin",
                                         ToGroupedFormat(DailyDeals::kResetCoins[0]), Theme::kHeading.Sized(24));
  _resetTimer = &face.Add<TimerPanel>(At::Size().Named("reset_timer"), TimerPanelSetup{.deactivateOnHide = true});
  _resetTimer->OnTimerEnd.Connect(*this, &ShopMenu::OnTimerEnd);
  _resetButtonPanels[3] = _resetTimer;
}

void ShopMenu::BuildResources(Column& tab) {
  // Read at the first build and kept for the rest of the run, so a page built again uses the same
  // layout.
  static const ShopLayoutData layout = LoadAsset<ShopLayoutData>("shop_items");
  for (const ShopLayoutData::Section& setup : layout.Sections) {
    const Section section = AddSection(tab, setup.Name, setup.Icon, setup.CaptionKey, setup.Items.size());
    // ScrollToCrystals and ScrollToCoins find their panels by these two names. If the layout has
    // no such section, the pointer stays null and the call opens the tab without scrolling.
    if (setup.Name == "crystals") _gemsPanel = section.panel;
    if (setup.Name == "coins") _coinsPanel = section.panel;
    for (const ShopLayoutData::Item& itemSetup : setup.Items) {
      ShopItem& item = AddItem(*section.grid, itemSetup);
      items_.push_back(&item);
      // Such a tile is in both lists: items_ refreshes its cost and nonConsumables its purchased
      // state.
      if (!itemSetup.IsConsumable) nonConsumables.push_back(&item);
      Button& button = item.buyBtn;
      // The first content line decides what a tap does, as it decided the tile's class in AddItem.
      // Chests open their panel first, and what has no case of its own is bought directly by
      // BuyItem.
      switch (item.Content().front().Type()) {
        case ResourceType::CHEST_COMMON:
        case ResourceType::CHEST_RARE:
        case ResourceType::CHEST_EPIC:
        case ResourceType::CHEST_LEGENDARY: button.OnClick.Connect(item, [&item] { item.OpenChestPanel(); }); break;
        case ResourceType::X2_GOLD: button.OnClick.Connect(item, X2GoldShopItem::BuyClick); break;
        // These three are sold by their promotion windows.
        case ResourceType::NO_ADS:
          button.OnClick.Connect(item, [] { PopupManager::Instance->ShowNoAdsRotationOffer(); });
          break;
        case ResourceType::MORE_QUESTS:
          button.OnClick.Connect(item, [] { PopupManager::Instance->ShowMoreQuestsPromo(); });
          break;
        case ResourceType::SEASON_PASS:
          button.OnClick.Connect(item, [] { PopupManager::Instance->ShowSeasonPassPromo(); });
          break;
        default: button.OnClick.Connect(item, [this, &item] { BuyItem(item); }); break;
      }
    }
  }
}

void ShopMenu::ShowDeals() {
  if (!IsBuilt()) return;
  const DailyDeals& deals = *DailyDeals::Instance;
  promoItems.front()->SetPromoFreeChestData(deals.FreeChestIsTaken());
  for (int slot = 1; slot <= DailyDeals::kDealsCount; ++slot) {
    const DailyDeals::Deal& deal = deals.DealAt(slot);
    ShopItem& item = *promoItems.at(slot);
    const ChestPriceData price{.Currency = Currency::COINS, .Amount = deal.cost};
    // The hero is looked at before the card, and a slot with neither shows an empty tile.
    if (deal.hero) {
      item.SetPromoData(deal.hero, deal.points, price, deal.isBought);
    } else if (deal.card) {
      item.SetPromoData(deal.card, deal.points, price, deal.isBought);
    } else {
      item.SetEmptyPromo();
    }
  }
  UpdateResetButton();
}

void ShopMenu::OnPageOpened() {
  if (offersMenu_) offersMenu_->OnScreenOpen();
  ScrollToTop();
  UpdateActionsCount();
  UpdateResetButton();
  // A jump to a section may be under way when the page opens. Going back to the offers then would
  // hide the tab that the jump is about to scroll, so the pending jump keeps its choice.
  if (_menu && !scrollPending_) _menu->SetState(kOffersTab);
  UpdateCosts();
}

void ShopMenu::OnUpdate() {
  // Comparing the wallet each frame catches a change from any source, and the tiles are touched
  // only when one of the three amounts differs.
  if (IsBuilt() && pricedWallet_ != std::array{PlayerData::Coins, PlayerData::Crystals, PlayerData::FriendshipPoints})
    UpdateCosts();
}

void ShopMenu::UpdateCosts() {
  pricedWallet_ = {PlayerData::Coins, PlayerData::Crystals, PlayerData::FriendshipPoints};
  for (ShopItem* item : items_) item->UpdateCost();
  // The free chest at index 0 has no cost to refresh. Before the page is built both lists are
  // empty, and dropping one from an empty list is harmless.
  for (ShopItem* item : promoItems | std::views::drop(1)) item->UpdateCost();
}

void ShopMenu::OnMenuStateChanged(int newState) {
  const bool isOffers = newState == kOffersTab;
  _offersContent->SetActive(isOffers);
  _resourcesContent->SetActive(!isOffers);
  _menuCaption->Localize(isOffers ? "Offers_Key" : "Resources_Key");
  // Both tabs share one scroll, so without this the new tab would open as far down as the old one
  // was left.
  _mainScroll->SetOffset(0);
}

void ShopMenu::ScrollToTop() {
  if (_mainScroll) _mainScroll->SetOffset(0);
}

void ShopMenu::ScrollToCrystals() { ScrollToSection(_gemsPanel); }

void ShopMenu::ScrollToCoins() { ScrollToSection(_coinsPanel); }

// No section is kept for runes, so null only opens the resources tab and leaves the scroll at its
// top.
void ShopMenu::ScrollToRunes() { ScrollToSection(nullptr); }

// The page may not be built yet, and the new tab is laid out only in the next frame.
void ShopMenu::ScrollToSection(Widget* section) {
  scrollPending_ = true;
  // The routine reads this member after its waits, so when a second call comes before the first
  // has scrolled, the later section wins.
  pendingSection_ = section;
  // The page is a parameter and not a capture, because a coroutine keeps its parameters in its own
  // frame, while captures would be gone with the temporary lambda after the first wait.
  Start([](ShopMenu& self) -> Routine {
    co_await NextFrame();
    if (self._menu) self._menu->SetState(kResourcesTab);
    co_await NextFrame();
    const bool isCrystals = self.pendingSection_ == self._gemsPanel;
    Widget* target = isCrystals ? self._gemsPanel : self._coinsPanel;
    // A null request differs from a built crystals panel and so picks the coins panel as target
    // above. This check keeps it from scrolling there.
    if (self.pendingSection_ && target) {
      // The snap position and the scroll's offset have opposite signs: a y of -300 becomes an
      // offset of 300.
      self._mainScroll->SetOffset(
          -ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*self._mainScroll, *target).y);
    }
    self.scrollPending_ = false;
  }(*this));
}

// A price in game currency is settled on the spot: the wallet pays first, then ApplyItems grants.
// With too little, say 499 coins for a price of 500, nothing changes and the window for that
// currency opens.
void ShopMenu::BuyItem(ShopItem& item) {
  const ChestPriceData& price = item.Price();
  if (price.Currency != Currency::REAL_MONEY) {
    if (PlayerData::CanPayThePrice(price)) {
      PlayerData::PayThePrice(price);
      ApplyItems(item);
      return;
    }
    PopupManager& popups = *PopupManager::Instance;
    switch (price.Currency) {
      case Currency::COINS: popups.ShowNotEnoughCoinsWindow(); break;
      case Currency::CRYSTALS: popups.ShowNotEnoughCrystalsWindow(); break;
      case Currency::FRIENDSHIP_POINTS: popups.ShowNotEnoughFriendshipPointsWindow(); break;
      default: break;
    }
    return;
  }
  // For real money this only starts the purchase with the store. ApplyItems is not called, so
  // nothing is granted here. The product follows from the first content line alone, and a type
  // without a case does nothing.
  PurchasesManager& store = *PurchasesManager::Instance;
  const ShopItemData& first = item.Content().front();
  const Vec2 origin = FlyOrigin(item);
  switch (first.Type()) {
    case ResourceType::CRYSTALS:
      switch (first.ExactItemType()) {
        case ItemType::Small_Crystals: return store.BuySmallCrystals(origin);
        case ItemType::Crystals_Bag: return store.BuyCrystalsBag(origin);
        case ItemType::Crystals_Chest: return store.BuyCrystalsChest(origin);
        case ItemType::Crystals_4: return store.BuyCrystals4(origin);
        case ItemType::Crystals_5: return store.BuyCrystals5(origin);
        case ItemType::Crystals_6: return store.BuyCrystals6(origin);
        default: return;
      }
    case ResourceType::PATH_TO_GLORY: return store.BuyPathToGlory();
    case ResourceType::VIP_COOP: return store.BuyVIPCoop();
    case ResourceType::VIP_SOLO: return store.BuyVIPSolo();
    default: return;
  }
}

// Charges nothing, so the caller must have settled the price. A promo tile is marked as taken
// before its rewards are handed out, and then each content line is granted in turn.
void ShopMenu::ApplyItems(ShopItem& item) {
  PromoItemPurchased(item);
  const Vec2 origin = FlyOrigin(item);
  for (const ShopItemData& line : item.Content()) {
    switch (line.Type()) {
      case ResourceType::COINS: PlayerData::PlusCoins(line.Amount(), origin, true); break;
      case ResourceType::CRYSTALS: PlayerData::PlusCrystals(line.Amount(), origin); break;
      case ResourceType::SPECIFIC_CARD:
        // The card and its points come from the tile, where ShowDeals put them, and not from the
        // line. A tile without a card grants nothing.
        if (item.SpecificCard())
          OpenChestManager::Instance->CardOrHeroReward(*item.SpecificCard(), item.SpecificPoints());
        break;
      case ResourceType::SPECIFIC_HERO:
        if (item.SpecificHero())
          OpenChestManager::Instance->CardOrHeroReward(*item.SpecificHero(), item.SpecificPoints());
        break;
      default:
        if (const Chest* chest = ChestGranted(line.Type())) OpenChestManager::Instance->OpenChest(*chest);
        break;
    }
  }
}

void ShopMenu::PromoItemPurchased(ShopItem& item) {
  if (item.IsPromo()) {
    item.ItemPurchased();
    // The index is the slot: the third deal stands at index 3 and calls DealTaken(3). A promo tile
    // that is not in the list gives the list's size, which passes both branches by.
    const auto slot = std::ranges::find(promoItems, &item) - promoItems.begin();
    if (slot == 0) {
      DailyDeals::Instance->FreeChestTaken();
    } else if (slot < std::ssize(promoItems)) {
      DailyDeals::Instance->DealTaken(static_cast<int>(slot));
    }
  }
  UpdateActionsCount();
}

void ShopMenu::UpdateItemsPurchasedState() {
  for (ShopItem* item : nonConsumables) item->UpdatePurchasedState();
  UpdateActionsCount();
}

void ShopMenu::UpdateActionsCount() {
  // The free chest counts as one waiting action, so the number is 1 until it is taken and 0 after.
  // The deals don't count.
  const bool isWaiting = DailyDeals::Instance && !DailyDeals::Instance->FreeChestIsTaken();
  MenuButton().SetNumber(isWaiting ? 1 : 0);
}

void ShopMenu::UpdateResetButton() {
  if (!IsBuilt()) return;
  const int left = DailyDeals::Instance->ResetsCount();
  _resetBtn->SetPicture(left > 0 ? Theme::kSpecialButton : Theme::kIdleButton);
  _resetBtn->SetInteractable(left > 0);
  // With more resets left than kFirstPaidReset the video face shows, at exactly that many the
  // first price, at one the last price. At zero all three are hidden and the button is idle.
  _resetButtonPanels[0]->SetActive(left > DailyDeals::kFirstPaidReset);
  _resetButtonPanels[1]->SetActive(left == DailyDeals::kFirstPaidReset);
  _resetButtonPanels[2]->SetActive(left == 1);
  // The tests on `left` must come first: they skip the resets that cost no coins, and with none
  // left the index would be -1.
  const bool affordable =
      left <= 0 || left > DailyDeals::kFirstPaidReset || PlayerData::Coins >= DailyDeals::kResetCoins[left - 1];
  // Panels 1 and 2 are the ones built as Tag; 0 is a Row and 3 the timer, so the cast below would
  // be wrong for them.
  for (Widget* panel : {_resetButtonPanels[1], _resetButtonPanels[2]})
    static_cast<Tag*>(panel)->content.label.color = affordable ? Color::White() : Theme::kTooDear;
  // The countdown to the next set runs only when no reset is left; otherwise the timer is cleared,
  // as a reset can bring new deals at once.
  if (left != 0) {
    _resetTimer->ResetTimer();
  } else {
    _resetTimer->SetTimer(DailyDeals::Instance->SecondsToNextSet());
  }
}

// New deals reach the tiles through OnChanged, so nothing is redrawn here.
void ShopMenu::OnTimerEnd() { DailyDeals::Instance->CheckTimeExpiration(true); }
