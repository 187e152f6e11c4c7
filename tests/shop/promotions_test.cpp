/*
 * Drives the promotion windows of the running game and checks what each one sells, when it closes,
 * what it costs and which one comes next. The fixture listens to the store's purchase sheet and
 * keeps the id of the product it opened for, so a test can press a buy button, cancel the sheet
 * and compare ids without paying. Windows are found by slot number through the popup manager,
 * mostly by asking which slots are open after a show call. Much of the state is static or global
 * to the player, so tests set it directly, and they set it after a restart when the restarted game
 * has to see it. The later tests follow the random choice, the saved flags and the rotation across
 * time and restarts.
 */
#include <fmt/format.h>

#include <functional>
#include <set>

#include "core/owner.h"
#include "core/preferences.h"
#include "gamedata/player/player_data_values.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"
#include "platform/platform.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/custom_ui_button.h"
#include "shop/offer_bought_data.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_manager.h"
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"
#include "shop/ui/promotions/promo_window.h"
#include "support/game_test.h"

namespace {

class PromotionsTest : public GameTest {
 protected:
  PromotionsTest() : GameTest("veteran") {}

  void SetUp() override {
    Frames(3);
    // Offered depends on this connection: without it, each press would look as if no sheet had
    // opened.
    WatchTheSheet();
  }

  // A restart brings a sheet of its own.
  void Reopen() {
    Restart();
    Wait(2);
    // Has to come after the restart, because Sheet() looks up the current platform instance on
    // each call; connecting earlier would listen to the sheet of the game that has just ended.
    WatchTheSheet();
  }

  void WatchTheSheet() {
    // Keeps only the latest id, so if one press opened two sheets the second would be the one
    // reported.
    Sheet().OnOpened.Connect(sheetWatch_, [this](const Store::Product& product) { offered_ = product.id; });
  }

  static PurchasesManager& Shop() { return *PurchasesManager::Instance; }
  static const IAPProductsData& Ids() { return Shop().IAPData; }
  static Prompt<Store::Product>& Sheet() { return Platform::Instance->purchaseSheet; }
  static PopupManager& Popups() { return *PopupManager::Instance; }
  static PlayerPurchases& Purchases() { return *PlayerData::Purchases; }

  // The product whose sheet a press opened, or nothing; the sheet is cancelled.
  std::string Offered(const std::function<void()>& press) {
    // Clears the id of an earlier press, so that an empty result can only mean that no sheet
    // opened during this one.
    offered_.clear();
    press();
    Frames(2);
    // Called whether or not a sheet opened. Cancelling keeps the player's state free of a purchase
    // and leaves no sheet open for the next press.
    Sheet().Cancel();
    Frames(2);
    return offered_;
  }

  // The slots of the promotions that are open now.
  static std::vector<std::size_t> OpenSlots() {
    std::vector<std::size_t> open;
    // Slots are visited in ascending order, so a test may compare the whole result with an
    // expected list, which also proves that no other window is open.
    for (std::size_t slot = 0; slot < PopupManager::kPromotionSlotCount; ++slot) {
      if (Popups().PromotionIn(slot).IsOpened()) open.push_back(slot);
    }
    return open;
  }

  // Leaves only the packs that always apply, and the no-ads window if asked.
  static void OwnEverything(bool keepNoAds = false) {
    // Sets the flags directly instead of buying, so no rewards are granted, no purchase is counted
    // and the rotation is not started.
    PlayerData::VIPPass->IsActive = true;
    PlayerData::Timings->IsSpecialPromoEnabled = false;
    PromotionPacksData::IsStartPackBought = true;
    // The flag is the reverse of the argument: keepNoAds = true leaves no-ads inactive, and so its
    // window still applies.
    PlayerData::Timings->NoAdsActive = !keepNoAds;
    PlayerData::Quests->MoreQuests = true;
    PlayerData::SeasonPass->SeasonPassActive = true;
    DailyRewards::DailyRewardsManager::BonusActivated = true;
    PlayerData::Crafting->OfferActivated = true;
    PlayerData::Skills->OfferBought = true;
  }

  // The id of the promotion that the random choice opened; the window is closed again.
  std::string ShowRandom() {
    Popups().ShowRandomPackWindow();
    Frames(2);
    const std::vector<std::size_t> open = OpenSlots();
    EXPECT_EQ(open.size(), 1u);
    // A fatal ASSERT cannot be used in a function that returns a value, so the failed expectation
    // above does not stop here; this return keeps open[0] from reading an empty list.
    if (open.empty()) return "";
    std::string id = Popups().PromotionIn(open[0]).Id;
    Popups().CloseAllWindows();
    // A closing window stays active for a while as it shrinks. Waiting lets it finish, so that the
    // next call finds just its own window open.
    Wait(1);
    return id;
  }

  Owner sheetWatch_;
  std::string offered_;
};

// The plain no-ads product and the one of the rotation share this window, so the slot alone does
// not tell which of them is for sale; only a press on buy does.
constexpr std::size_t kNoAdsSlot = 11;
// Nothing that the player owns leaves these out.
const std::set<std::string> kAlwaysOn{"double_crystals", "revenge_pack",    "progress_pack",  "new_1_legendary",
                                      "new_2_legendary", "new_3_legendary", "new_4_legendary"};

// What each show operation opens, what its buy button sells, and whether the window stays for another look.
TEST_F(PromotionsTest, EachPromotionSellsItsProductAndClosesOnlyWhenItShould) {
  struct Row {
    std::string_view name;
    std::function<void()> show;
    std::string product;
    bool staysOpen;
  };
  const IAPProductsData& ids = Ids();
  PopupManager& popups = Popups();
  // The lambdas capture the local reference to the popup manager, so the rows must not outlive
  // this test. Rows with staysOpen = false are those whose window closes on the press itself,
  // before any payment.
  const std::vector<Row> rows{
      {"vip pass", [&] { popups.ShowPathToGloryPromo(); }, ids.VipPassId, true},
      {"double legendary", [&] { popups.ShowSpecialPromoWindow(); }, ids.ThreeDayPromoId, true},
      {"donate offer", [&] { popups.ShowDonateOfferPromoWindow(); }, ids.DonateOfferPromoId, true},
      {"four legends", [&] { popups.ShowNew4LegendaryCardsPromo(); }, ids.New4LegendaryCardsOfferId, true},
      {"three legends", [&] { popups.ShowNew3LegendaryCardsPromo(true); }, ids.New3LegendaryCardsOfferId, true},
      {"two legends", [&] { popups.ShowNew2LegendaryCardsPromo(); }, ids.New2LegendaryCardsOfferId, true},
      {"one legend", [&] { popups.ShowNew1LegendaryCardPromo(); }, ids.New1LegendaryCardOfferId, true},
      {"no ads", [&] { popups.ShowNoAdsPromo(); }, ids.NoAdsId, false},
      {"no ads of the rotation", [&] { popups.ShowNoAdsRotationOffer(); }, ids.NoAdsOfferId, false},
      {"more quests", [&] { popups.ShowMoreQuestsPromo(); }, ids.MoreQuestsId, false},
      {"season pass", [&] { popups.ShowSeasonPassPromo(); }, ids.SeasonPassId, false},
      {"crafting speed", [&] { popups.ShowRunesCraftingOffer(); }, ids.X4CraftId, false},
      {"skill points", [&] { popups.ShowSkillPointsOffer(); }, ids.SkillPointsId, false},
      // These five come only at random.
      {"double crystals", [&] { popups.ShowWindow(popups.PromotionIn(1)); }, ids.DoubleCrystalPromoId, true},
      {"revenge", [&] { popups.ShowWindow(popups.PromotionIn(3)); }, ids.RevengePackPromoId, true},
      {"progress pack", [&] { popups.ShowWindow(popups.PromotionIn(4)); }, ids.ProgressPackPromoId, true},
      {"starter pack", [&] { popups.ShowWindow(popups.PromotionIn(5)); }, ids.StarterPackPromoId, true},
      {"daily rewards", [&] { popups.ShowWindow(popups.PromotionIn(14)); }, ids.AdditionalDailyRewardsId, false},
  };
  for (const Row& row : rows) {
    row.show();
    Wait(1);
    const std::vector<std::size_t> open = OpenSlots();
    // Also shows that the window of the row before is gone, since a leftover would make two.
    ASSERT_EQ(open.size(), 1u) << row.name;
    PromoWindow& window = popups.PromotionIn(open[0]);
    // The sheet is cancelled inside Offered, so whether the window is open on the next line is the
    // effect of the press and not of a completed purchase.
    EXPECT_EQ(Offered([&] { window.Buy(); }), row.product) << row.name;
    EXPECT_EQ(window.IsOpened(), row.staysOpen) << row.name;
    popups.CloseAllWindows();
    Wait(1);
    // The reference is still good after closing: a window stays in its slot and is shown again
    // from there.
    EXPECT_EQ(Offered([&] { window.Buy(); }), "") << row.name << ": a closed window sells nothing";
  }
}

// Searches depth first, starting with the node itself, and returns the first match, or nullptr
// when no node below has the name.
Node* NamedBelow(Node& node, std::string_view name) {
  if (node.name == name) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = NamedBelow(*child, name)) return found;
  }
  return nullptr;
}

// The windows that lock their buy button when they close keep its colour while they shrink away.
TEST_F(PromotionsTest, ABuyButtonStaysInColourWhileItsWindowCloses) {
  PopupManager& popups = Popups();
  const std::vector<std::pair<std::string_view, std::function<void()>>> rows{
      {"crafting speed", [&] { popups.ShowRunesCraftingOffer(); }},
      {"skill points", [&] { popups.ShowSkillPointsOffer(); }},
      {"four legends", [&] { popups.ShowNew4LegendaryCardsPromo(); }},
  };
  for (const auto& [name, show] : rows) {
    show();
    Wait(1);
    const std::vector<std::size_t> open = OpenSlots();
    ASSERT_EQ(open.size(), 1u) << name;
    PromoWindow& window = popups.PromotionIn(open[0]);
    // A missing node and a node of another type both end as nullptr here, because dynamic_cast
    // passes a null pointer through; the assertion below catches either.
    auto* const buy = dynamic_cast<CustomUIButton*>(NamedBelow(window, "buy"));
    ASSERT_NE(buy, nullptr) << name;
    window.Hide();
    Frames(2);
    // The button's look matters only while the window can still be seen. If it had already gone
    // after two frames, the checks below would say nothing about the closing animation.
    ASSERT_TRUE(window.IsActive()) << name << ": still closing";
    // The two checks belong together: the button takes no more presses, yet it does not take on
    // the idle look that would drain its colour.
    EXPECT_FALSE(buy->IsInteractable) << name;
    EXPECT_FALSE(buy->LooksIdle()) << name;
    Wait(1);
  }
}

// The donate offer that follows a purchase waits for the purchase's coins to land, so that they never fly over its
// title and its chests; and it comes all the same.
TEST_F(PromotionsTest, TheDonateOfferWaitsForThePurchasesCoinsToLand) {
  Wait(2);
  UIController::Instance->PlayRefillAnimation(1000, 10, {360, 640});
  Frames(2);
  // Without coins in the air, the check that nothing has opened would not show that the offer
  // waits for them.
  ASSERT_TRUE(UIController::Instance->RewardsInFlight());
  ScreenManager::Instance->ShowDonateOfferPromo();
  Frames(2);
  EXPECT_TRUE(OpenSlots().empty()) << "opened while the coins were in the air";
  ASSERT_TRUE(WaitUntil([] { return !UIController::Instance->RewardsInFlight(); }, 5));
  // The offer opens a little after the last coin lands rather than in the same frame, so it gets a
  // short margin.
  Wait(0.3f);
  EXPECT_FALSE(OpenSlots().empty()) << "the offer came after the coins landed";
}

TEST_F(PromotionsTest, TheNoAdsWindowSellsTheProductItWasOpenedFor) {
  // Opens the shared window for the plain product first, so that a product id left over from this
  // showing would be caught by the last check.
  Popups().ShowNoAdsPromo();
  Wait(1);
  Popups().CloseAllWindows();
  Wait(1);
  Popups().ShowNoAdsRotationOffer();
  Wait(1);
  EXPECT_EQ(Offered([] { Popups().PromotionIn(kNoAdsSlot).Buy(); }), Ids().NoAdsOfferId);
}

// The VIP pass and the starter pack stay open once bought, and must not take the money a second time.
TEST_F(PromotionsTest, BoughtOnceItemsAreNotSoldAgainFromTheirOpenWindow) {
  struct Row {
    std::size_t slot;
    // A function rather than a value, because the flag has to be read after the purchase has been
    // granted.
    std::function<bool()> isBought;
  };
  const std::vector<Row> rows{{0, [] { return PlayerData::VIPPass->IsActive; }},
                              {5, [] { return PromotionPacksData::IsStartPackBought; }}};
  for (const Row& row : rows) {
    PromoWindow& window = Popups().PromotionIn(row.slot);
    Popups().ShowWindow(window);
    Wait(1);
    window.Buy();
    Frames(2);
    // Pays for real, unlike Offered, which would cancel the sheet.
    Sheet().Confirm();
    Wait(2);
    ASSERT_TRUE(row.isBought()) << window.Id;
    // A closed window sells nothing either, so the empty result below proves something only while
    // the window is still open.
    ASSERT_TRUE(window.IsOpened()) << window.Id;
    EXPECT_EQ(Offered([&] { window.Buy(); }), "") << window.Id;
    Popups().CloseAllWindows();
    Wait(3);
  }
}

TEST_F(PromotionsTest, TheSeasonPassButtonsCloseTheWindowEvenWhenNothingCanBeBought) {
  Popups().ShowSeasonPassPromo();
  Wait(1);
  // The cast is unchecked, so slot 13 has to hold the season pass window; BuyWith10Levels is
  // reached through that type.
  auto& window = static_cast<SeasonPassPromo&>(Popups().PromotionIn(13));
  ASSERT_TRUE(window.IsOpened());
  // Activated only after the window has opened, so the press meets a pass that became owned while
  // the window was on show.
  PlayerData::SeasonPass->SeasonPassActive = true;
  EXPECT_EQ(Offered([&] { window.BuyWith10Levels(); }), "");
  EXPECT_FALSE(window.IsOpened());
}

TEST_F(PromotionsTest, APriceWaitsForTheStoreInDollars) {
  EXPECT_EQ(PromoWindow::PriceText("not_in_the_store", 4.99f), "4.99 $");
  // The fallback of 1 is ignored once the store has a price; otherwise the text would be "1 $".
  EXPECT_EQ(PromoWindow::PriceText(Ids().VipPassId, 1), PurchasesManager::GetItemPrice(Ids().VipPassId));
  // Keeps the comparison above from passing on two empty texts.
  EXPECT_FALSE(PurchasesManager::GetItemPrice(Ids().VipPassId).empty());
}

// Before the store answers, every window shows its own dollar price, and a pack of new legends the one that the offers
// page shows for it.
TEST_F(PromotionsTest, WithoutAStoreEachWindowShowsItsDollarPrice) {
  // The store must fail before the restart, so that the new game starts without its prices.
  FailService("store");
  Reopen();
  // The cache is static, and a price still held in it would be shown in place of the dollar
  // fallback.
  PurchasesManager::CachedPrices.clear();
  // Taken after the restart, so that the changes reach the shop now running. The two prices differ
  // from the usual ones on purpose: 8.49 must appear in slot 9 and 12.5 in slot 7, which shows
  // that those windows read the offer's data.
  IAPProductsData& ids = Shop().IAPData;
  ids.SONew2LegendaryCards.Price = 8.49f;
  ids.SONew4LegendaryCards.Price = 12.5f;
  const std::vector<std::pair<std::size_t, std::string>> rows{
      {0, "9.99 $"},  {1, "3.99 $"},  {2, "5.99 $"},  {3, "7.99 $"},  {4, "1.99 $"},  {5, "3.99 $"},
      {6, "7.99 $"},  {7, "12.5 $"},  {8, "14.99 $"}, {9, "8.49 $"},  {10, "4.99 $"}, {11, "14.99 $"},
      {12, "4.99 $"}, {14, "6.99 $"}, {15, "4.99 $"}, {16, "5.99 $"},
  };
  for (const auto& [slot, price] : rows) {
    Popups().ShowWindow(Popups().PromotionIn(slot));
    Wait(1);
    // The slot number is part of the node's path, for example "promotion_9/buy" for slot 9. One
    // text below the button has to equal the price in full.
    EXPECT_THAT(TextsOf(*RequireVisible(fmt::format("promotion_{}/buy", slot)).node), testing::Contains(price)) << slot;
    Popups().CloseAllWindows();
    Wait(1);
  }
}

// The special promotion counts down to its end, unless the rotation decides when it goes.
TEST_F(PromotionsTest, TheDoubleLegendaryCountdownIsHiddenWhileTheRotationRuns) {
  for (const bool rotation : {false, true}) {
    // Set before the window is shown, since the timer's visibility is checked for that showing:
    // rotation off expects a timer, rotation on expects none.
    PlayerPurchases::RotationEnabled = rotation;
    Popups().ShowSpecialPromoWindow();
    Wait(1);
    EXPECT_EQ(FindVisible("promotion_2/timer").has_value(), !rotation) << "rotation " << rotation;
    Popups().CloseAllWindows();
    Wait(1);
  }
}

TEST_F(PromotionsTest, TheThreeLegendsFromTheFightPageKeepTheCardsTheyPromised) {
  SpecialOfferNew3LegendaryCardsData& pack = Shop().IAPData.SONew3LegendaryCards;
  pack.SetTempCardsPool();
  // A copy, so that it still holds the promised cards if the pack were to roll new ones.
  const ChestContents promised = pack.GetContent();
  // The block has to surround the show call. It is set on the class and not on one window, so it
  // must be lifted again afterwards or it would reach beyond this showing.
  NewLegendaryCardsPromoWindow::BlockContentRegeneration();
  Popups().ShowNew3LegendaryCardsPromo(true);
  NewLegendaryCardsPromoWindow::UnblockContentRegeneration();
  Wait(1);
  const auto sameCards = [](const ChestContents& a, const ChestContents& b) {
    // Comparing the sizes first keeps b[i] in range. Cards are then compared by record and in
    // order; their amounts are not looked at.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].Record() != b[i].Record()) return false;
    }
    return true;
  };
  EXPECT_TRUE(sameCards(pack.GetContent(), promised));
  auto& window = static_cast<NewLegendaryCardsPromoWindow&>(Popups().PromotionIn(8));
  EXPECT_TRUE(window.FromTheFight);
  window.Hide();
  // The mark is cleared by Hide at once, without a frame passing, so a later showing from
  // elsewhere does not inherit it.
  EXPECT_FALSE(window.FromTheFight);
}

// Every pack that applies is shown once before any comes again, and never the same twice in a row.
TEST_F(PromotionsTest, TheRandomPromotionShowsEachPackThatAppliesBeforeRepeatingOne) {
  OwnEverything();
  std::set<std::string> shown;
  std::string last;
  for (std::size_t i = 0; i < kAlwaysOn.size(); ++i) {
    last = ShowRandom();
    shown.insert(last);
  }
  // Seven draws fill a set of seven ids only if none of them repeats, so equality proves both that
  // all came and that each came once.
  EXPECT_EQ(shown, kAlwaysOn);
  EXPECT_EQ(Preferences::GetString("PromoPacksLast"), last);
  // The history is numbered from 0, so the seventh draw is stored under 6 and there is no key 7
  // yet.
  EXPECT_EQ(Preferences::GetString("PromoPacksHistory_6"), last);
  EXPECT_FALSE(Preferences::HasKey("PromoPacksHistory_7"));
  // Runs past the end of the round. The first comparison is with the last pack of the finished
  // round, which is where a repeat could slip in as the history starts over.
  for (int i = 0; i < 12; ++i) {
    const std::string next = ShowRandom();
    EXPECT_NE(next, last);
    last = next;
  }
}

TEST_F(PromotionsTest, TheRandomHistoryOutlivesARestartAndOpensNoAdsAsThePlainProduct) {
  OwnEverything();
  std::set<std::string> before;
  for (std::size_t i = 0; i < kAlwaysOn.size(); ++i) before.insert(ShowRandom());
  ASSERT_EQ(before, kAlwaysOn);
  Reopen();
  // Now eight packs apply, the seven in the saved history and no-ads, so the next random choice
  // has a single candidate.
  OwnEverything(true);
  // The last product that the window sold was the rotation's.
  Popups().ShowNoAdsRotationOffer();
  Wait(1);
  Popups().CloseAllWindows();
  Wait(1);
  // The others were shown before the restart, so the one left is the no-ads window.
  Popups().ShowRandomPackWindow();
  Frames(2);
  ASSERT_EQ(OpenSlots(), std::vector<std::size_t>{kNoAdsSlot});
  EXPECT_EQ(Offered([] { Popups().PromotionIn(kNoAdsSlot).Buy(); }), Ids().NoAdsId);
  // This press closes the no-ads window by itself, and it must be gone before ShowRandom expects
  // exactly one open window. With all eight shown, that call begins a new round.
  Wait(1);
  EXPECT_NE(ShowRandom(), "no_ads") << "Not twice in a row";
}

// The once-only flags live in their own file: a cloud snapshot without them reads it, one with them replaces it.
TEST_F(PromotionsTest, TheBoughtFlagsOfTheOnceOnlyPromotionsAreKept) {
  // The donate offer is meant for players who have already paid, so this is needed before it can
  // be shown at all.
  PlayerData::HasDonated = true;
  ASSERT_TRUE(PlayerData::ShowDonateOffer());
  PromotionPacksData::OnDonateOfferBounght();
  EXPECT_FALSE(PlayerData::ShowDonateOffer()) << "Bought, it is offered no more";

  // Spoils the flag in memory only. Load(nullptr) then has to bring it back from the file, which
  // proves that the purchase call above wrote it there.
  PromotionPacksData::IsDonateOfferBought = false;
  PromotionPacksData::Load(nullptr);
  EXPECT_TRUE(PromotionPacksData::IsDonateOfferBought);
  EXPECT_FALSE(PromotionPacksData::IsStartPackBought);

  const OfferBoughtData cloud{.IsBought = true, .IsDonateOfferBought = false};
  // Both flags are taken from the snapshot, including the false one: a donate offer bought on this
  // device reads as not bought afterwards.
  PromotionPacksData::Load(&cloud);
  EXPECT_TRUE(PromotionPacksData::IsStartPackBought);
  EXPECT_FALSE(PromotionPacksData::IsDonateOfferBought);
  Reopen();
  EXPECT_TRUE(PromotionPacksData::IsDonateOfferBought) << "Only a save writes the file";
  // Compares addresses: the popup manager hands out the player's own object and not a copy that
  // could drift from it.
  EXPECT_EQ(&PopupManager::PromotionPacksData(), PlayerData::PromotionPacks.get());
}

TEST_F(PromotionsTest, TheRotationStartsWithTheFirstPurchaseAndStepsPastWhatIsBoughtOrDue) {
  // With the rotation off, an update neither builds the list nor sets a date.
  Purchases().UpdateRotation(std::nullopt, true);
  EXPECT_TRUE(Purchases().RotationList.empty()) << "Off until a purchase";
  EXPECT_FALSE(PlayerPurchases::LastRefreshDate);

  Purchases().OnPurchaseDone(Ids().ThreeDayPromoId);
  EXPECT_EQ(Purchases().RotationList,
            (std::vector<std::string>{Ids().DonateOfferPromoId, Ids().NoAdsOfferId, Ids().ThreeDayPromoId}));
  EXPECT_EQ(PlayerPurchases::RotationId, 0) << "Whatever was bought, the donate offer comes first";

  // The list's index is 0, the donate offer, while this product sits at index 2, so buying it does
  // not move the rotation. Buying the donate offer below does, from 0 to 1.
  Purchases().OnPurchaseDone(Ids().ThreeDayPromoId);
  EXPECT_EQ(PlayerPurchases::RotationId, 0) << "Another member than the one shown";
  Purchases().OnPurchaseDone(Ids().DonateOfferPromoId);
  EXPECT_EQ(PlayerPurchases::RotationId, 1);
  const DateTime stepped = *PlayerPurchases::LastRefreshDate;

  const int interval = PlayerData::InitDataValues.PromosRotationInterval;
  // Two seconds short of the interval, so the update must leave both the index and the date as
  // they are.
  MoveCalendar(TimeSpan::FromSeconds(interval - 2));
  Purchases().UpdateRotation(std::nullopt, true);
  EXPECT_EQ(PlayerPurchases::RotationId, 1);
  EXPECT_EQ(*PlayerPurchases::LastRefreshDate, stepped);

  MoveCalendar(TimeSpan::FromSeconds(10.0 * interval));
  Purchases().UpdateRotation(std::nullopt, true);
  EXPECT_EQ(PlayerPurchases::RotationId, 2) << "One step, however long the player was away";
  // No time has passed since the last update. Had the refresh date moved on by just one interval,
  // the step would still be due and the index would go from 2 round to 0.
  Purchases().UpdateRotation(std::nullopt, true);
  EXPECT_EQ(PlayerPurchases::RotationId, 2);

  // Active no-ads takes its offer out of the list, which shrinks from three members to two while
  // the index is still 2; the change comes from the list alone, as no time passes.
  PlayerData::Timings->NoAdsActive = true;
  Purchases().UpdateRotation(std::nullopt, true);
  EXPECT_EQ(Purchases().RotationList, (std::vector<std::string>{Ids().DonateOfferPromoId, Ids().ThreeDayPromoId}));
  EXPECT_EQ(PlayerPurchases::RotationId, 0) << "Index 2 of two members is the first";

  Reopen();
  EXPECT_TRUE(PlayerPurchases::RotationEnabled);
  EXPECT_EQ(PlayerPurchases::RotationId, 0);
  // The date has to survive along with the index, since it decides when the next step is due.
  ASSERT_TRUE(PlayerPurchases::LastRefreshDate);
}

}  // namespace
