/*
 * Drives the shop page of a running game and checks purchases, prices, the daily deals and the
 * free chest. The fixture opens the shop as it is constructed, so a test body starts with the page
 * already up. Tests write the wallet and the bonus flags straight into PlayerData, act by a tap or
 * a direct call, then wait for the page to catch up before reading it. Those that need another
 * save, clock or store state close the game, change that state and open it again, and then have to
 * call OpenShop themselves.
 */
#include "shop/ui/shop_menu.h"

#include "engine/ui/scroll_view.h"
#include "gamedata/card_data.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/scrolling_menu.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/ui_controller.h"
#include "shell/widgets/icon_text.h"
#include "shop/daily_deals.h"
#include "shop/promotion_packs_data.h"
#include "shop/shop_main_items_data.h"
#include "shop/shop_save_data.h"
#include "shop/ui/shop_item.h"
#include "support/game_test.h"

namespace {

class ShopMenuTest : public GameTest {
 protected:
  ShopMenuTest() : GameTest("veteran") { OpenShop(); }

  void OpenShop() {
    // The menu is reached through a static instance, so the game gets time to start before the
    // call; the second wait lets the page settle before it is searched.
    Wait(3);
    ScrollingMenu::Instance->OpenShopMenu();
    Wait(1.5f);
  }

  void OpenResources() {
    Tap("shop_page/resources_tab");
    Wait(0.5f);
  }

  // Finds tiles that are scrolled away too, so direct calls on a tile need no scrolling first. A
  // missing tile or one of another type throws, which ends the test instead of handing back a
  // null.
  static ShopItem& Item(std::string_view name) {
    Node* node = FindUnclipped(fmt::format("shop_page/{}", name));
    if (!node) throw std::runtime_error(fmt::format("no item {}", name));
    return dynamic_cast<ShopItem&>(*node);
  }

  // The special offers stand above the deals, so a deal may have to be brought into view first.
  void BringIntoView(std::string_view name) {
    const Widget& item = Item(name);
    // Climbs the whole chain of parents rather than stopping at the first scroll view, so a tile
    // inside nested views is centred in each of them.
    for (Node* above = item.Parent(); above; above = above->Parent()) {
      if (auto* const view = dynamic_cast<ScrollView*>(above)) view->SetOffset(view->OffsetOf(item, Align::Center));
    }
    Wait(0.1f);
  }

  // Shown, though perhaps scrolled away.
  static bool Shown(std::string_view name) {
    const Node* node = FindUnclipped(fmt::format("shop_page/{}", name));
    // A node that does not exist gives false just like a hidden one, so a false result does not
    // prove that the path is spelled right.
    return node && node->IsActiveInHierarchy();
  }

  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }
};

TEST_F(ShopMenuTest, ADealCostsItsCoinsGrantsItsPointsAndStaysTaken) {
  const DailyDeals::Deal& deal = DailyDeals::Instance->DealAt(1);
  ASSERT_TRUE(deal.card);
  PlayerData::Coins = 1000;
  // Copied before the purchase because the card is the live object the deal adds to: a card at 5
  // points with a deal of 3 has to end at 8.
  const int points = deal.card->Points;
  const ShopItem& item = Item("deal_1");
  BringIntoView("deal_1");
  Tap("shop_page/deal_1/buy");
  Wait(1);
  EXPECT_EQ(PlayerData::Coins, 1000 - deal.cost);
  EXPECT_EQ(deal.card->Points, points + deal.points);
  EXPECT_TRUE(DailyDeals::Instance->DealAt(1).isBought);
  // The tile was looked up before the tap, so this also relies on the purchase updating that same
  // tile and not replacing it.
  EXPECT_TRUE(item.IsPurchased);
}

// A card deal reads top to bottom, each on a line of its own: the card's name, its rarity, the card, the copies and
// the price. Nothing lies on the card's frame.
TEST_F(ShopMenuTest, ACardDealGivesEachOfItsLinesItsOwnRoom) {
  const DailyDeals::Deal& deal = DailyDeals::Instance->DealAt(1);
  ASSERT_TRUE(deal.card);
  BringIntoView("deal_1");
  const auto rectOf = [](std::string_view part) {
    return RequireVisible(fmt::format("shop_page/deal_1/{}", part)).rect;
  };
  EXPECT_THAT(Texts("shop_page/deal_1/copies"), testing::ElementsAre(fmt::format("x{}", deal.points)));
  EXPECT_THAT(Texts("shop_page/deal_1/picture"), testing::Not(testing::Contains(fmt::format("x{}", deal.points))));
  const std::vector<std::string> order{"caption", "rarity", "picture", "copies", "buy"};
  for (std::size_t i = 1; i < order.size(); ++i) {
    // Y grows downwards, so the upper part's bottom edge may pass the lower part's top edge by
    // half a unit at most. With a lower part starting at 40, an upper one ending at 40.4 passes
    // and one ending at 40.6 fails.
    EXPECT_LE(rectOf(order[i - 1]).max.y, rectOf(order[i]).min.y + 0.5f) << order[i - 1] << " over " << order[i];
  }
}

TEST_F(ShopMenuTest, WhatCannotBePaidOpensTheMatchingWindowAndChangesNothing) {
  struct Row {
    std::string_view item;
    bool resources;
    std::string_view window;
  };
  for (const Row& row : {Row{"deal_2", false, "not_enough_coins"}, Row{"big_coins", true, "not_enough_crystals"}}) {
    SCOPED_TRACE(row.item);
    if (row.resources) OpenResources();
    PlayerData::Coins = 10;
    PlayerData::Crystals = 10;
    ShopMenu::Instance->BuyItem(Item(row.item));
    Wait(0.8f);
    EXPECT_TRUE(PopupManager::AnyWindowIsActive);
    EXPECT_EQ(PlayerData::Coins, 10);
    EXPECT_EQ(PlayerData::Crystals, 10);
    EXPECT_FALSE(DailyDeals::Instance->DealAt(2).isBought);
    // Closed in each round, so that a window found open in the next one comes from that round's
    // purchase.
    PopupManager::Instance->CloseAllWindows();
    Wait(0.8f);
  }
}

// Prices in red are the ones that cannot be paid now, however the coins and crystals changed.
TEST_F(ShopMenuTest, PricesTurnRedAndBackAsTheWalletChanges) {
  const auto priceColor = [](std::string_view item) {
    return dynamic_cast<Tag&>(*FindUnclipped(fmt::format("shop_page/{}/buy/price", item))).content.label.color;
  };
  PlayerData::Coins = 100000;
  // The page is not reopened or told of the change, so the tile has to notice the new balance by
  // itself within this wait.
  Wait(0.1f);
  EXPECT_EQ(priceColor("deal_1"), Color::White());
  PlayerData::Coins = 10;
  Wait(0.1f);
  EXPECT_EQ(priceColor("deal_1"), Theme::kTooDear);
  OpenResources();
  PlayerData::Crystals = 0;
  Wait(0.1f);
  EXPECT_EQ(priceColor("big_coins"), Theme::kTooDear);
  PlayerData::Crystals = 100000;
  Wait(0.1f);
  EXPECT_EQ(priceColor("big_coins"), Color::White());
}

TEST_F(ShopMenuTest, ACoinPackGrantsTheAmountOfThePackTableAndTwiceThatWithDoubleGold) {
  ShopMenu::Instance->ScrollToCoins();
  Wait(0.5f);
  const int amount = ShopMenu::MainItemsData().MiddleCoinsAmount;
  EXPECT_THAT(Texts("shop_page/middle_coins/pack_amount"),
              testing::ElementsAre(CurrencyExtensions::ToGroupedFormat(amount)));
  for (const bool doubleGold : {false, true}) {
    SCOPED_TRACE(doubleGold);
    PlayerData::Timings->X2GoldActive = doubleGold;
    // Both balances are set anew each round, so the coins afterwards are exactly the grant: the
    // table's amount first, then twice that. The crystal price stays the same in both rounds.
    PlayerData::Coins = 0;
    PlayerData::Crystals = 1000;
    ShopItem& pack = Item("middle_coins");
    ShopMenu::Instance->BuyItem(pack);
    // Read with no wait in between, so BuyItem must have charged and granted by the time it
    // returns.
    EXPECT_EQ(PlayerData::Coins, doubleGold ? 2 * amount : amount);
    EXPECT_EQ(PlayerData::Crystals, 1000 - pack.Price().Amount);
  }
}

TEST_F(ShopMenuTest, ARealMoneyPackShowsItsOfflinePriceUntilTheStoreAnswers) {
  Close();
  // The store is made to fail while the game is closed, so the next start meets it already down.
  FailService("store");
  Open();
  OpenShop();
  OpenResources();
  EXPECT_THAT(Texts("shop_page/small_crystals/buy"), testing::Contains("0.99$"));
  RestoreService("store");
  Wait(6);
  // The two prices differ only in where the dollar sign stands, which tells the store's text from
  // the offline one. Nothing reopens the page, so the tile has to swap its text in place.
  EXPECT_THAT(Texts("shop_page/small_crystals/buy"), testing::Contains("$0.99"));
}

TEST_F(ShopMenuTest, ItemsBoughtOnceFollowThePlayersFlagsAndDoubleGoldEndsWithItsCountdown) {
  OpenResources();
  PlayerData::Timings->HasVIPBonus = true;
  // Two seconds of double gold left.
  const double days = PlayerData::PromotionPacks->X2GoldDurationInDays;
  // Dated back by the full duration less two seconds: with a duration of 3 days, it began 2 days,
  // 23 hours, 59 minutes and 58 seconds ago.
  PlayerData::Timings->X2GoldActivationDate = DateTime::Now().AddDays(-days) + TimeSpan::FromSeconds(2);
  PlayerData::Timings->CheckX2GoldState(false);
  UIController::Instance->UpdateShopItemsPurchasedState();
  Wait(0.2f);
  EXPECT_TRUE(Shown("vip_coop/bought"));
  EXPECT_FALSE(Shown("vip_coop/buy"));
  EXPECT_TRUE(Shown("x2_gold/bought"));
  EXPECT_TRUE(Shown("x2_gold/deadline"));
  EXPECT_FALSE(Shown("vip_solo/bought"));

  // Outlasts the two seconds left. No check or refresh is called after it, so the countdown itself
  // must clear the flag and bring the buy button back.
  Wait(4);
  EXPECT_FALSE(PlayerData::Timings->X2GoldActive);
  EXPECT_TRUE(Shown("x2_gold/buy"));
  EXPECT_FALSE(Shown("x2_gold/deadline"));
}

// A tile sold again and again never shows as bought, whatever the flag of the bonus it names.
TEST_F(ShopMenuTest, AConsumableItemIgnoresTheFlagsOfWhatIsBoughtOnce) {
  using ResourceType = ShopItemData::ResourceType;
  PlayerData::Timings->HasVIPBonus = true;
  PlayerData::Timings->NoAdsActive = true;
  for (const ResourceType type : {ResourceType::VIP_COOP, ResourceType::NO_ADS}) {
    SCOPED_TRACE(static_cast<int>(type));
    const ShopLayoutData::Item setup{.Name = "probe",
                                     .Content = {{.resourceType = type}},
                                     .Price = {.Currency = ChestPriceData::CurrencyType::REAL_MONEY},
                                     .IsConsumable = true};
    const Place place = At::Top(ShopItem::kWidth, ShopItem::kHeight).Named("probe");
    ShopItem& item = type == ResourceType::NO_ADS
                         ? ShopMenu::Instance->Add<AdditionalShopItem>(Place(place), setup, false)
                         : ShopMenu::Instance->Add<ShopItem>(Place(place), setup, false);
    Wait(0.1f);
    item.UpdatePurchasedState();
    EXPECT_FALSE(Shown("probe/bought"));
    EXPECT_TRUE(Shown("probe/buy"));
    // Both rounds use the same name, so the old tile must be gone before the next is added, or the
    // lookup could find the wrong one.
    item.Destroy();
    Wait(0.1f);
  }
}

TEST_F(ShopMenuTest, TheFreeChestsInfoButtonShowsWhatItHoldsWithNothingToOpen) {
  BringIntoView("free_chest");
  Tap("shop_page/free_chest/info");
  Wait(0.8f);
  EXPECT_TRUE(FindVisible("chest/ok"));
  EXPECT_FALSE(FindVisible("chest/open"));
  Tap("chest/ok");
  Wait(0.8f);
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
  EXPECT_FALSE(DailyDeals::Instance->FreeChestIsTaken());
}

TEST_F(ShopMenuTest, WithNoRedrawLeftTheCountdownBringsTheNextDaysDealsAtMidnight) {
  ShopSaveData saved = DailyDeals::Instance->GetSaveSnapshot();
  saved.ResetsCount = 0;
  saved.PromoItems[0].IsBought = true;
  // The edited snapshot has to be on disk before the restart; the assertion on ResetsCount after
  // reopening confirms that it was the one loaded.
  LocalSaveManager::EncodeAndSaveObject(saved, LocalSaveManager::ShopPath);
  Close();
  // Moves the clock to twenty seconds before midnight: at 21:00:00 the shift is 2:59:40, giving
  // 23:59:40. Those seconds must cover opening the shop and the checks before midnight, and the
  // later wait of 30 must outlast them.
  MoveCalendar(DateTime::Now().Date().AddDays(1) - DateTime::Now() - TimeSpan::FromSeconds(20));
  Open();
  OpenShop();
  ASSERT_EQ(DailyDeals::Instance->ResetsCount(), 0);
  BringIntoView("free_chest");
  EXPECT_TRUE(Shown("reset/reset_timer"));
  EXPECT_FALSE(dynamic_cast<CustomUIButton&>(*FindUnclipped("shop_page/reset")).IsInteractable);

  Wait(30);
  EXPECT_EQ(DailyDeals::Instance->ResetsCount(), 4);
  EXPECT_EQ(DailyDeals::Instance->LastUpdateDate(), DateTime::Now().Date());
  EXPECT_FALSE(DailyDeals::Instance->FreeChestIsTaken());
  EXPECT_TRUE(Shown("reset/reset_0"));
  EXPECT_FALSE(Shown("reset/reset_timer"));
}

// The countdown stands still in the background: back after midnight, the next day's deals are there.
TEST_F(ShopMenuTest, BackFromTheBackgroundAfterMidnightTheNextDaysDealsAreThere) {
  ShopSaveData saved = DailyDeals::Instance->GetSaveSnapshot();
  saved.ResetsCount = 0;
  saved.PromoItems[0].IsBought = true;
  LocalSaveManager::EncodeAndSaveObject(saved, LocalSaveManager::ShopPath);
  Close();
  Open();
  OpenShop();
  ASSERT_EQ(DailyDeals::Instance->ResetsCount(), 0);
  // Worked out before going away, because afterwards the current date is already the next day.
  const DateTime midnight = DateTime::Now().Date().AddDays(1);
  // Returns an hour past midnight: leaving at 22:00 means 7200 + 3600 = 10800 seconds away, so
  // back at 01:00.
  Away((midnight - DateTime::Now()).TotalSeconds() + 3600);
  // Two frames leave no time for a countdown to run down, so the new deals must come from the
  // return itself.
  Frames(2);
  EXPECT_EQ(DailyDeals::Instance->LastUpdateDate(), midnight);
  EXPECT_EQ(DailyDeals::Instance->ResetsCount(), 4);
  EXPECT_FALSE(DailyDeals::Instance->FreeChestIsTaken());
  BringIntoView("free_chest");
  EXPECT_TRUE(Shown("reset/reset_0"));
  EXPECT_FALSE(Shown("reset/reset_timer"));
}

TEST_F(ShopMenuTest, TheFreeChestIsTakenOnlyByItsButtonAndTheBadgeFollowsIt) {
  EXPECT_EQ(Texts("tab_shop/badge"), std::vector<std::string>{"1"});
  Item("free_chest").OpenChestPanel();
  Wait(0.8f);
  Tap("chest/open");
  Wait(1);
  EXPECT_FALSE(DailyDeals::Instance->FreeChestIsTaken()) << "the window's free mode opens nothing";
  PopupManager::Instance->CloseAllWindows();
  Wait(0.8f);
  // Called on the tile directly, with the window already closed, so the chest being taken and the
  // badge going away can only come from this call.
  Item("free_chest").OpenFreeChest();
  EXPECT_TRUE(DailyDeals::Instance->FreeChestIsTaken());
  Wait(0.5f);
  EXPECT_FALSE(FindVisible("tab_shop/badge"));
}

}  // namespace
