/*
 * Checks the special offers of the shop: how the two daily slots are drawn, stored, sold and
 * redrawn, and what each offer shows and gives. Most tests pass a saved record to Load and then
 * read the menu's static ids and bought flags together with what is on screen. The second slot
 * comes into use once the starter pack is bought, so tests that need it set that flag before
 * loading. Static state does not go away with a menu, so tests set what they depend on. The last
 * two fixtures leave the shop unopened, to see that loads, grants and uploads work without its
 * page.
 */
#include "shop/ui/offers/offers_menu.h"

#include <set>

#include "core/preferences.h"
#include "engine/ui/label.h"
#include "gamedata/collectible_data.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/scrolling_menu.h"
#include "platform/platform.h"
#include "progression/daily/daily_rewards_manager.h"
#include "services/authentification.h"
#include "shell/canvases_controller.h"
#include "shell/theme.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_manager.h"
#include "shop/special_offer_data.h"
#include "shop/ui/offers/shop_special_offer.h"
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"
#include "support/game_test.h"

namespace {

// The offers as the shop page holds them, on a page of their own.
class OffersMenuTest : public GameTest {
 protected:
  OffersMenuTest() : GameTest("veteran") {}

  void SetUp() override {
    Frames(3);
    // Cleared before the menu is added, so that it starts with the starter pack still for sale and
    // an empty second slot.
    SpecialOfferStartPackData::IsBought = false;
    // The canvas owns the menu, and the test keeps only a pointer. The name given here is the
    // first part of the "offers/..." paths below.
    menu_ = &CanvasesController::Instance->mainCanvas.Add<OffersMenu>(At::Fill().Named("offers"));
    Frames(2);
  }

  OffersMenu& Menu() { return *menu_; }
  // Signed, because offer ids are ints with -1 for none.
  int Count() { return static_cast<int>(Menu().AllOffers().size()); }
  // An offer's id is its index in AllOffers, so the daily rewards offer is found by searching
  // instead of by a fixed number. The result is -1 if the list has none.
  int DailyRewardsId() {
    for (int id = 0; id < Count(); ++id) {
      if (Menu().AllOffers()[id]->IsDailyRewardsOffer()) return id;
    }
    return -1;
  }
  // A record drawn today, with those slots.
  static OffersSaveData Today(int first, int second, bool firstBought = false, bool secondBought = false) {
    // The date has the same text form as in the snapshot, so Load takes the record as today's. A
    // second id of -1 leaves that slot empty.
    return {.GenerationDate = DateTime::Now().Date().ToString(),
            .Offer2Generated = true,
            .CurrentOfferId = first,
            .CurrentOffer2Id = second,
            .OfferBought = firstBought,
            .Offer2Bought = secondBought};
  }
  static bool NotEnoughCrystalsShown() { return FindVisible("not_enough_crystals").has_value(); }
  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }

 private:
  // Points into the canvas built in SetUp, so it does not survive a restart; a test that restarts
  // has to add its own menu.
  OffersMenu* menu_ = nullptr;
};

TEST_F(OffersMenuTest, AFirstStartShowsTheStarterPackAndOneOfferWhichIsNotTheDailyRewardsOffer) {
  // Offer 0 is the one that takes over when a stored daily rewards offer may not be shown, so it
  // must not be that offer itself.
  EXPECT_FALSE(Menu().AllOffers().at(0)->IsDailyRewardsOffer());
  EXPECT_EQ(Count(), 10);
  ASSERT_NE(Menu().CurrentOffer(), nullptr);
  EXPECT_TRUE(Menu().CurrentOffer()->IsActiveInHierarchy());
  EXPECT_EQ(Menu().AdditionalOffer(), nullptr);
  EXPECT_EQ(OffersMenu::CurrentPack2Id, -1);
  EXPECT_TRUE(FindVisible("offers/starter_pack").has_value());
  int shown = 0;
  for (ShopSpecialOffer* offer : Menu().AllOffers()) shown += offer->IsActiveInHierarchy();
  // The starter pack is on screen too but is not part of AllOffers, so only the current offer is
  // counted.
  EXPECT_EQ(shown, 1);
}

TEST_F(OffersMenuTest, DailyDrawsShowEveryOfferOnceThenAvoidTheLastTwo) {
  // With the bonus inactive the daily rewards offer can be drawn as well, so all ten offers take
  // part.
  DailyRewards::DailyRewardsManager::BonusActivated = false;
  // Starts with the offer that the menu drew when it was built; nine more draws then complete the
  // ten.
  std::set<int> seen{OffersMenu::CurrentPackId};
  std::vector<int> order{OffersMenu::CurrentPackId};
  for (int day = 1; day < Count(); ++day) {
    Menu().GenerateCurrentPack(false, false);
    // The insertion reports false for an id already seen, so a repeat fails on the day it happens.
    EXPECT_TRUE(seen.insert(OffersMenu::CurrentPackId).second) << "day " << day;
    order.push_back(OffersMenu::CurrentPackId);
  }
  // The eleventh draw finds every offer shown and starts a new round. Its history holds just the
  // new id, yet the last two offers of the old round are still avoided.
  Menu().GenerateCurrentPack(false, false);
  EXPECT_NE(OffersMenu::CurrentPackId, order[order.size() - 1]);
  EXPECT_NE(OffersMenu::CurrentPackId, order[order.size() - 2]);
  EXPECT_EQ(Menu().ShownOfferIds(), std::vector<int>{OffersMenu::CurrentPackId});
}

TEST_F(OffersMenuTest, TheHistoryOutlivesARestartAndStartsEmptyWithoutThePreferences) {
  Menu().GenerateCurrentPack(false, false);
  const std::vector<int> history = Menu().ShownOfferIds();
  // One entry from the menu's own start and one from the draw above, the newest last.
  ASSERT_EQ(history.size(), 2u);
  Menu().LoadShownOffers();
  EXPECT_EQ(Menu().ShownOfferIds(), history);
  EXPECT_EQ(Preferences::GetInt(OffersMenu::LastShownOfferKey), history[1]);
  EXPECT_EQ(Preferences::GetInt(OffersMenu::PreLastShownOfferKey), history[0]);

  // The history has one key for each position, made of the common name and the index. Deleting as
  // many keys as there are offers clears it whatever its length.
  for (int i = 0; i < Count(); ++i) Preferences::DeleteKey(OffersMenu::ShownOffersHistoryKey + std::to_string(i));
  Menu().LoadShownOffers();
  EXPECT_TRUE(Menu().ShownOfferIds().empty());
}

TEST_F(OffersMenuTest, WhileTheDailyBonusIsActiveItsOfferIsNotDrawnAndAStoredOneFallsBackToTheFirst) {
  DailyRewards::DailyRewardsManager::BonusActivated = true;
  // Thirty draws go through the ten offers' worth of history three times, so the exclusion has to
  // hold when the history starts over as well.
  for (int day = 0; day < 3 * Count(); ++day) {
    Menu().GenerateCurrentPack(false, false);
    ASSERT_NE(OffersMenu::CurrentPackId, DailyRewardsId()) << "day " << day;
  }
  // Not bought yet, so the active bonus rules it out and the slot goes to offer 0.
  const OffersSaveData stored = Today(DailyRewardsId(), -1);
  Menu().Load(&stored);
  EXPECT_EQ(OffersMenu::CurrentPackId, 0);
  // Once bought, it stays in its slot for the day.
  const OffersSaveData bought = Today(DailyRewardsId(), -1, true);
  Menu().Load(&bought);
  EXPECT_EQ(OffersMenu::CurrentPackId, DailyRewardsId());
  EXPECT_TRUE(Menu().CurrentOffer()->IsBought);
  // The flag is static and would otherwise stay on for whatever runs next.
  DailyRewards::DailyRewardsManager::BonusActivated = false;
}

TEST_F(OffersMenuTest, SlotsOutsideTheListOrHoldingOneOfferTwiceAreDrawnAgain) {
  // With the starter pack sold, both slots have to be filled, which is what makes a clash between
  // them possible.
  SpecialOfferStartPackData::IsBought = true;
  struct Case {
    int first, second;
    bool firstBought, secondBought;
  };
  // With 3 in both slots one of them has to be drawn again, and a bought one keeps its place: if
  // the first was bought, it stays 3 and the second changes. The ids -4, 99 and 25 lie outside the
  // ten offers, and the pair 25/25 is wrong in both ways.
  for (const Case& c : {Case{3, 3, false, false}, Case{3, 3, true, false}, Case{3, 3, false, true},
                        Case{-4, 99, false, false}, Case{25, 25, false, false}}) {
    const OffersSaveData stored = Today(c.first, c.second, c.firstBought, c.secondBought);
    Menu().Load(&stored);
    SCOPED_TRACE(testing::Message() << c.first << "/" << c.second << " " << c.firstBought << c.secondBought);
    ASSERT_NE(Menu().AdditionalOffer(), nullptr);
    EXPECT_NE(OffersMenu::CurrentPackId, OffersMenu::CurrentPack2Id);
    EXPECT_NE(Menu().CurrentOffer(), Menu().AdditionalOffer());
    EXPECT_TRUE(Menu().CurrentOffer()->IsActiveInHierarchy());
    EXPECT_TRUE(Menu().AdditionalOffer()->IsActiveInHierarchy());
    if (c.firstBought) EXPECT_EQ(OffersMenu::CurrentPackId, 3);
    if (c.secondBought) EXPECT_EQ(OffersMenu::CurrentPack2Id, 3);
  }
}

TEST_F(OffersMenuTest, ARecordFromBeforeTheSecondSlotGetsOneOtherThanTheFirst) {
  SpecialOfferStartPackData::IsBought = true;
  // The draw is random, so one good result would prove little; twenty rounds give a clash with
  // offer 2 many chances to appear.
  for (int i = 0; i < 20; ++i) {
    OffersSaveData stored = Today(2, -1);
    // Tells Load that this record never had a second slot filled, so it has to draw one.
    stored.Offer2Generated = false;
    Menu().Load(&stored);
    ASSERT_NE(OffersMenu::CurrentPack2Id, 2);
    ASSERT_GE(OffersMenu::CurrentPack2Id, 0);
  }
}

TEST_F(OffersMenuTest, BuyingTheStarterPackFillsTheSecondSlotAtOnce) {
  Menu().StarterPackPurchased();
  EXPECT_TRUE(SpecialOfferStartPackData::IsBought);
  EXPECT_FALSE(FindVisible("offers/starter_pack").has_value());
  ASSERT_NE(Menu().AdditionalOffer(), nullptr);
  EXPECT_NE(OffersMenu::CurrentPack2Id, OffersMenu::CurrentPackId);
  // The offer itself knows which slot it stands in, and a purchase later uses that to mark the
  // right one.
  EXPECT_TRUE(Menu().AdditionalOffer()->IsAdditional);
  EXPECT_FALSE(Menu().CurrentOffer()->IsAdditional);

  // The next start finds the same offer there, so that buying it marks what the player saw.
  const int second = OffersMenu::CurrentPack2Id;
  Menu().Load(nullptr);
  EXPECT_EQ(OffersMenu::CurrentPack2Id, second);
}

TEST_F(OffersMenuTest, APurchaseMarksTheSlotThatSoldItAndIsKeptInTheRecord) {
  SpecialOfferStartPackData::IsBought = true;
  // Offers 0 and 1 are the royal and the legendary pack, the two names in the paths below.
  const OffersSaveData stored = Today(0, 1);
  Menu().Load(&stored);
  // The second slot is sold first and the first slot after it. So the second counts as bought in
  // both rounds, while the first still has its buy button in round one and loses it in round two.
  for (const bool second : {true, false}) {
    // Says which slot the purchase that follows belongs to; RandomOfferPurchased takes no argument
    // for it.
    OffersMenu::BuyingAdditionalPack = second;
    Menu().RandomOfferPurchased();
    EXPECT_TRUE(OffersMenu::RandomOffer2Bought);
    EXPECT_EQ(OffersMenu::RandomOfferBought, !second);
    EXPECT_TRUE(Menu().AdditionalOffer()->IsBought);
    EXPECT_EQ(Menu().CurrentOffer()->IsBought, !second);
    EXPECT_EQ(FindVisible("offers/royal_pack/buy").has_value(), second);
    EXPECT_TRUE(FindVisible("offers/legendary_pack/bought").has_value());
  }
  // Nothing here asks for a save, so the purchase must have written the record itself.
  const auto saved = LocalSaveManager::LoadObject<OffersSaveData>(LocalSaveManager::OffersPath);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->OfferBought && saved->Offer2Bought);
  EXPECT_EQ(saved->CurrentOfferId, 0);
  EXPECT_EQ(saved->CurrentOffer2Id, 1);
}

TEST_F(OffersMenuTest, ARedrawCostsAHundredCrystalsAndMakesBothSlotsBuyableAgain) {
  SpecialOfferStartPackData::IsBought = true;
  const OffersSaveData stored = Today(0, 1, true, true);
  Menu().Load(&stored);
  // One crystal short of the price, so the redraw is refused and both slots stay sold.
  PlayerData::Crystals = 99;
  Menu().ResetClick();
  Frames(2);
  EXPECT_TRUE(NotEnoughCrystalsShown());
  EXPECT_EQ(PlayerData::Crystals, 99);
  EXPECT_TRUE(OffersMenu::RandomOfferBought && OffersMenu::RandomOffer2Bought);

  PlayerData::Crystals = 150;
  Menu().ResetClick();
  // 150 less the price of 100.
  EXPECT_EQ(PlayerData::Crystals, 50);
  EXPECT_FALSE(OffersMenu::RandomOfferBought || OffersMenu::RandomOffer2Bought);
  EXPECT_FALSE(Menu().CurrentOffer()->IsBought || Menu().AdditionalOffer()->IsBought);
  // Only the paid redraw uses up one of the allowed number; the refused one does not count.
  EXPECT_EQ(Menu().ResetsCount(), OffersMenu::MaxResetsCount - 1);
}

TEST_F(OffersMenuTest, ADayOldRecordIsDrawnAnewAndADamagedDateToo) {
  OffersSaveData stored = Today(0, -1, true);
  // Yesterday's record is bought, so a cleared flag shows that it was replaced and not just dated
  // anew.
  stored.GenerationDate = DateTime::Now().Date().AddDays(-1).ToString();
  Menu().Load(&stored);
  EXPECT_FALSE(OffersMenu::RandomOfferBought);
  EXPECT_EQ(OffersMenu::LastUpdateDate, DateTime::Now().Date());

  OffersSaveData damaged = Today(0, -1, true);
  // A date that cannot be read is treated like an old one: the slots are drawn again, and the
  // bought mark goes with them.
  damaged.GenerationDate = "not a date";
  Menu().Load(&damaged);
  EXPECT_FALSE(OffersMenu::RandomOfferBought);

  const OffersSaveData snapshot = OffersMenu::GetSaveSnapshot();
  EXPECT_EQ(snapshot.GenerationDate, DateTime::Now().Date().ToString());
  EXPECT_TRUE(snapshot.Offer2Generated);
}

// The countdown stands still while the game is in the background; back after local midnight, the day's offers turn.
TEST_F(OffersMenuTest, BackFromTheBackgroundAfterMidnightTheOffersTurnAndTheCountdownIsRight) {
  // The seconds that the countdown shows, and those that it should: to the next local midnight, and 5 more.
  const auto shown = [] {
    // Reads hours, minutes and seconds by their fixed places in the text: "01:02:03" gives 3600 +
    // 120 + 3 = 3723. A change to the timer's format has to be followed here.
    const std::string text = Texts("offers/offers_timer").at(0);
    return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
  };
  const auto due = [] { return (DateTime::Now().Date().AddDays(1) - DateTime::Now()).TotalSeconds() + 5; };
  const OffersSaveData stored = Today(0, -1, true);
  Menu().Load(&stored);
  // Worked out before the game goes away, because afterwards the same expression would name the
  // midnight of the following day.
  const DateTime midnight = DateTime::Now().Date().AddDays(1);
  // Returns one hour after midnight: leaving at 22:00 means 7200 + 3600 = 10800 seconds away.
  Away((midnight - DateTime::Now()).TotalSeconds() + 3600);
  Frames(2);
  EXPECT_EQ(OffersMenu::LastUpdateDate, midnight);
  EXPECT_FALSE(OffersMenu::RandomOfferBought);
  // The label shows whole seconds while the due time has fractions, hence the margin.
  EXPECT_NEAR(shown(), due(), 1.5);

  // Back on the same day, the countdown follows the clock.
  Away(3600);
  Frames(2);
  EXPECT_EQ(OffersMenu::LastUpdateDate, midnight);
  EXPECT_NEAR(shown(), due(), 1.5);
}

TEST_F(OffersMenuTest, TheLegendaryChestOfferCostsTheWholeCrystalsOfItsPrice) {
  SpecialOfferLegendaryChestData& chest = PurchasesManager::Instance->IAPData.SOLegendaryChest;
  // The fraction is cut off and not rounded, so 149.9 costs 149. This changes the product data
  // that the offer is given, so it comes before the offer is built.
  chest.Price = 149.9f;
  auto& offer = CanvasesController::Instance->mainCanvas.Add<LegendaryChestOffer>(At::Fill(), chest);
  Frames(1);
  EXPECT_EQ(offer.Cost(), 149);
  // The player may have opened such chests before, so only the difference counts.
  const auto opened = ChestsManager::LegendaryChest().TotalOpenedCount();
  PlayerData::Crystals = 148;
  offer.Purchase();
  Frames(2);
  EXPECT_TRUE(NotEnoughCrystalsShown());
  EXPECT_EQ(PlayerData::Crystals, 148);
  EXPECT_EQ(ChestsManager::LegendaryChest().TotalOpenedCount(), opened);

  PlayerData::Crystals = 150;
  offer.Purchase();
  Frames(2);
  // 150 less 149; the number of opened chests grows by the amount in the pack.
  EXPECT_EQ(PlayerData::Crystals, 1);
  EXPECT_EQ(ChestsManager::LegendaryChest().TotalOpenedCount(), opened + chest.ChestsAmount);
  EXPECT_TRUE(OffersMenu::RandomOfferBought) << "the slot is sold";
}

// As everywhere in the shop, a price in crystals that the player cannot pay shows in the colour of too dear, and
// changes with the crystals.
TEST_F(OffersMenuTest, TheCrystalPricesShowWhetherTheyCanBePaid) {
  auto& chest = CanvasesController::Instance->mainCanvas.Add<LegendaryChestOffer>(
      At::Fill().Named("chest_offer"), PurchasesManager::Instance->IAPData.SOLegendaryChest);
  // The cast to a reference throws if the path leads to something other than a label, so a changed
  // layout fails loudly.
  const auto colorOf = [](std::string_view path) { return dynamic_cast<Label&>(*RequireVisible(path).node).color; };
  // One crystal too few for the chest, one too few for the redraw, and exactly the chest's price,
  // which counts as enough. The same labels are read each time, so they must follow the crystals
  // without being built again.
  for (const int crystals : {chest.Cost() - 1, OffersMenu::ResetPrice - 1, chest.Cost()}) {
    SCOPED_TRACE(crystals);
    PlayerData::Crystals = crystals;
    Frames(1);
    EXPECT_EQ(colorOf("chest_offer/price"), crystals >= chest.Cost() ? Color::White() : Theme::kTooDear);
    EXPECT_EQ(colorOf("offers/offers_redraw/price"),
              crystals >= OffersMenu::ResetPrice ? Color::White() : Theme::kTooDear);
  }
}

}  // namespace

namespace {

TEST_F(OffersMenuTest, ASecondSlotOfferSoldThroughTheStoreGivesTheCardsItShowsAndMarksTheSecondSlot) {
  SpecialOfferStartPackData::IsBought = true;
  // The test casts the offer to its own type further down; the name check makes sure that this id
  // still means that offer.
  const int trio = 2;
  ASSERT_EQ(Menu().AllOffers().at(trio)->name, "new_3_legendary");
  const OffersSaveData stored = Today(0, trio);
  Menu().Load(&stored);
  auto& offer = static_cast<New3LegendaryCardsOffer&>(*Menu().AdditionalOffer());
  // A copy, so it keeps the cards that the player saw even if the offer rolls others later.
  const ChestContents shown = offer.PackContent();
  ASSERT_EQ(shown.size(), 3u);
  // Reads the points from the records anew at each call, so the same function serves before and
  // after the purchase.
  const auto copies = [&] {
    std::vector<int> points;
    for (const ChestContent& item : shown) points.push_back(item.Record()->Points);
    return points;
  };
  const std::vector<int> before = copies();
  Prompt<Store::Product>& sheet = Platform::Instance->purchaseSheet;

  // Cancelled, and pressed again: the same cards are on sale.
  offer.Purchase();
  Frames(2);
  ASSERT_TRUE(sheet.IsOpen());
  sheet.Cancel();
  Frames(2);
  // A cancelled sheet must give no cards; the points are the same as before it opened.
  EXPECT_EQ(copies(), before);
  offer.Purchase();
  Frames(2);
  ASSERT_TRUE(sheet.IsOpen());
  sheet.Confirm();
  Frames(3);
  // Each card grows by exactly the amount that was shown before the first press, so the second
  // press cannot have rolled other cards.
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(copies()[i], before[i] + shown[i].Amount) << i;
  // The mark goes to the second slot because the offer stands there, though the test never sets
  // BuyingAdditionalPack itself.
  EXPECT_TRUE(OffersMenu::RandomOffer2Bought);
  EXPECT_FALSE(OffersMenu::RandomOfferBought);
  EXPECT_TRUE(offer.IsBought);
  offer.Purchase();
  Frames(2);
  EXPECT_FALSE(sheet.IsOpen()) << "a bought offer sells nothing";
}

TEST_F(OffersMenuTest, EachShowingOfTheOtherLegendaryOffersRollsAgainAndAPurchaseGivesTheLastRoll) {
  Prompt<Store::Product>& sheet = Platform::Instance->purchaseSheet;
  for (const int id : {5, 7, 9}) {
    const OffersSaveData stored = Today(id, -1);
    Menu().Load(&stored);
    auto& offer = static_cast<NewLegendaryCardsOffer&>(*Menu().CurrentOffer());
    SCOPED_TRACE(offer.name);
    ASSERT_FALSE(offer.PackContent().empty());
    // Shown again, as when the shop page is opened again: rolled anew, which a purchase then gives.
    bool rolledAgain = false;
    // A new roll may come up with the same first card, so one equal result proves nothing. The
    // loop stops at the first change and gives up after ten showings.
    for (int i = 0; i < 10 && !rolledAgain; ++i) {
      const CollectibleData* before = offer.PackContent().front().Record();
      offer.Hide();
      offer.Show();
      rolledAgain = offer.PackContent().front().Record() != before;
    }
    EXPECT_TRUE(rolledAgain);
    // Taken after the last roll, since those are the cards that the purchase has to give.
    const ChestContents shown = offer.PackContent();
    std::vector<int> before;
    for (const ChestContent& item : shown) before.push_back(item.Record()->Points);
    offer.Purchase();
    Frames(2);
    ASSERT_TRUE(sheet.IsOpen());
    sheet.Confirm();
    Frames(3);
    // The pack's chests may add to the same cards.
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_GE(shown[i].Record()->Points, before[i] + shown[i].Amount);
    EXPECT_TRUE(OffersMenu::RandomOfferBought);
  }
}

TEST_F(OffersMenuTest, WithoutAStoreEveryOfferShowsItsDollarPriceAndTheChestOfferItsCrystals) {
  FailService("store");
  // The restart lets the game come up without its store. It also ends the menu from SetUp, so a
  // menu of its own is added below.
  Restart();
  Frames(3);
  ASSERT_FALSE(PurchasesManager::Instance->IsStoreReady());
  // Prices remembered from an earlier session would be shown in place of those from the product
  // data.
  PurchasesManager::CachedPrices.clear();
  auto& menu = CanvasesController::Instance->mainCanvas.Add<OffersMenu>(At::Fill());
  Frames(2);
  const IAPProductsData& data = PurchasesManager::Instance->IAPData;
  const std::map<std::string, std::string> expected{{"royal_pack", "9.99 $"},       {"legendary_pack", "11.99 $"},
                                                    {"new_3_legendary", "14.99 $"}, {"crystal_mania", "3.99 $"},
                                                    {"path_to_success", "6.99 $"},  {"new_1_legendary", "4.99 $"},
                                                    {"legendary_chest", "899"},     {"new_2_legendary", "9.99 $"},
                                                    {"new_4_legendary", "9.99 $"},  {"daily_rewards", "6.99 $"}};
  EXPECT_EQ(data.SORoyalPack.Price, 9.99f);
  EXPECT_EQ(PlayerData::PromotionPacks->AdditionalDailyRewardsPrice, 6.99f);
  for (ShopSpecialOffer* each : menu.AllOffers()) {
    ShopSpecialOffer& offer = *each;
    // Hidden and shown again so that the price text is made now, with the store absent and no
    // cached prices.
    offer.Hide();
    offer.Show();
    // An offer missing from the table throws at at(), so a newly added offer needs its expected
    // price here.
    EXPECT_EQ(offer.PriceText(), expected.at(offer.name)) << offer.name;
    offer.Hide();
  }
}

// Currencies read grouped, as everywhere in the game, and counts of chests and card copies as "x" and the count.
TEST_F(OffersMenuTest, EachCardShowsWhatItsPackHoldsCurrenciesGroupedAndCountsWithAnX) {
  const IAPProductsData& data = PurchasesManager::Instance->IAPData;
  const auto grouped = CurrencyExtensions::ToGroupedFormat;
  const auto times = [](int count) { return "x" + std::to_string(count); };
  // The amounts come from the product data, so a change of balance does not break the test; only
  // the way they are written is fixed here.
  const std::map<std::string, std::vector<std::string>> expected{
      {"royal_pack",
       {times(data.SORoyalPack.ChestsAmount), grouped(data.SORoyalPack.CrystalsAmount),
        grouped(data.SORoyalPack.CoinsAmount)}},
      {"legendary_pack",
       {grouped(data.SOLegendaryPack.CoinsAmount), times(data.SOLegendaryPack.Card1PointsAmount),
        times(data.SOLegendaryPack.Card2PointsAmount)}},
      {"crystal_mania",
       {grouped(data.SOCrystalmania.CrystalsIn1BagAmount), grouped(data.SOCrystalmania.CrystalsIn2BagAmount)}},
      {"path_to_success", {grouped(data.SOPathToSuccess.CoinsAmount), times(data.SOPathToSuccess.CardPointsAmount)}},
      {"legendary_chest", {times(data.SOLegendaryChest.ChestsAmount)}},
      {"new_1_legendary", {times(data.SONew1LegendaryCard.ChestsAmount)}},
      {"new_2_legendary", {times(data.SONew2LegendaryCards.ChestsAmount)}},
      {"new_3_legendary", {grouped(data.SONew3LegendaryCards.CrystalsAmount)}},
  };
  // Below 1000 the grouped and the plain form would look alike, and the check would show nothing.
  ASSERT_GE(data.SOLegendaryPack.CoinsAmount, 1000) << "a coin amount that shows its grouping";
  for (ShopSpecialOffer* offer : Menu().AllOffers()) {
    const auto wanted = expected.find(offer->name);
    // Offers without a row, such as the daily rewards, are left out of this check.
    if (wanted == expected.end()) continue;
    offer->Show();
    const std::vector<std::string> texts = TextsOf(*offer);
    for (const std::string& text : wanted->second) EXPECT_THAT(texts, testing::Contains(text)) << offer->name;
    offer->Hide();
  }
}

// The fight page blocks the rolls of the promotion window while it opens it; the offer that shows the same pack keeps
// its cards meanwhile, and rolls again once the block is lifted.
TEST_F(OffersMenuTest, TheThreeLegendaryOfferKeepsItsCardsWhileTheFightPageBlocksTheRoll) {
  const int trio = 2;
  ASSERT_EQ(Menu().AllOffers().at(trio)->name, "new_3_legendary");
  const OffersSaveData stored = Today(trio, -1);
  Menu().Load(&stored);
  auto& offer = static_cast<NewLegendaryCardsOffer&>(*Menu().AllOffers().at(trio));
  // Compares the cards by the address of their records, in the order shown, so a changed order
  // counts as a new roll too.
  const auto ids = [&offer] {
    std::vector<const void*> shown;
    for (const ChestContent& item : offer.PackContent()) shown.push_back(item.Record());
    return shown;
  };
  const std::vector<const void*> rolled = ids();
  ASSERT_FALSE(rolled.empty());

  NewLegendaryCardsPromoWindow::BlockContentRegeneration();
  // Repeated, because a roll that was not blocked could come up with the same cards once by
  // chance.
  for (int showing = 0; showing < 6; ++showing) {
    offer.SetData();
    EXPECT_EQ(ids(), rolled) << "showing " << showing;
  }
  // The block is static, so it has to be lifted here for this offer and for whatever runs later.
  NewLegendaryCardsPromoWindow::UnblockContentRegeneration();
  bool rolledAgain = false;
  // Any roll may repeat the old cards, so up to twenty tries are allowed, and the first change
  // ends the loop.
  for (int showing = 0; showing < 20 && !rolledAgain; ++showing) {
    offer.SetData();
    rolledAgain = ids() != rolled;
  }
  EXPECT_TRUE(rolledAgain);
}

}  // namespace

namespace {

// The shop page builds its offers when it first comes into view; what reaches them before that must not be lost.
class OffersBeforeTheShopOpensTest : public GameTest {
 protected:
  OffersBeforeTheShopOpensTest() : GameTest("veteran") { Wait(3); }

  static OffersSaveData Today(int first, int second, bool firstBought, bool secondBought) {
    return {.GenerationDate = DateTime::Now().Date().ToString(),
            .Offer2Generated = true,
            .CurrentOfferId = first,
            .CurrentOffer2Id = second,
            .OfferBought = firstBought,
            .Offer2Bought = secondBought};
  }
  // Opens the shop as a player would and waits until the page has built its menu; until then
  // OffersMenu::Instance is null.
  void OpenShop() {
    ScrollingMenu::Instance->OpenShopMenu();
    Wait(1.5f);
    ASSERT_NE(OffersMenu::Instance, nullptr);
  }
};

TEST_F(OffersBeforeTheShopOpensTest, ACloudLoadKeepsTheOffersAndTheBoughtStarterPackOfAnotherDevice) {
  ASSERT_EQ(OffersMenu::Instance, nullptr);
  ASSERT_FALSE(SpecialOfferStartPackData::IsBought);
  // Only the two parts under test are filled in: the starter pack is bought, and of the day's
  // offers 4 and 6 the first is bought.
  AllSaveData snapshot{.StarterPackOffer = std::make_shared<OfferBoughtData>(OfferBoughtData{.IsBought = true}),
                       .Offers = std::make_shared<OffersSaveData>(Today(4, 6, true, false))};
  // No menu exists to receive the offers, so they have to be kept until the page is opened.
  PlayerData::Load(snapshot);
  OpenShop();
  EXPECT_TRUE(SpecialOfferStartPackData::IsBought);
  EXPECT_FALSE(FindVisible("shop_page/starter_pack").has_value());
  EXPECT_EQ(OffersMenu::CurrentPackId, 4);
  EXPECT_EQ(OffersMenu::CurrentPack2Id, 6);
  EXPECT_TRUE(OffersMenu::RandomOfferBought);
  EXPECT_FALSE(OffersMenu::RandomOffer2Bought);
}

TEST_F(OffersBeforeTheShopOpensTest, AGrantDeliveredBeforeThePageIsBuiltMarksTheSlotOfTheDaysOffers) {
  // Opens up the second slot, which the grant below is meant for.
  SpecialOfferStartPackData::PackBought();
  // Written straight to disk, where the menu will find it when it is built.
  LocalSaveManager::EncodeAndSaveObject(Today(3, 5, false, false), LocalSaveManager::OffersPath);
  // Chooses the second slot for the grant, which arrives while there is no menu to mark.
  OffersMenu::BuyingAdditionalPack = true;
  SpecialOffers::RandomOfferGranted();
  OpenShop();
  EXPECT_EQ(OffersMenu::CurrentPackId, 3);
  EXPECT_EQ(OffersMenu::CurrentPack2Id, 5);
  EXPECT_FALSE(OffersMenu::RandomOfferBought);
  EXPECT_TRUE(OffersMenu::RandomOffer2Bought);
  // Instance is held under another type, so it has to be cast before the menu's own methods can be
  // called.
  EXPECT_TRUE(static_cast<OffersMenu*>(OffersMenu::Instance)->AdditionalOffer()->IsBought);
}

// A game that never opened its shop still uploads the day's offers, and another device shows them.
class OffersInTheCloudTest : public GameTest {
 protected:
  OffersInTheCloudTest() : GameTest("signed_in") {}
};

TEST_F(OffersInTheCloudTest, AGameThatNeverOpenedItsShopUploadsTheDaysOffers) {
  Wait(1.6f);
  // The second slot alone is bought, so the far side can tell the two slots apart.
  const OffersSaveData stored{.GenerationDate = DateTime::Now().Date().ToString(),
                              .Offer2Generated = true,
                              .CurrentOfferId = 2,
                              .CurrentOffer2Id = 7,
                              .Offer2Bought = true};
  SpecialOfferStartPackData::PackBought();
  LocalSaveManager::EncodeAndSaveObject(stored, LocalSaveManager::OffersPath);
  // Asks for the save that carries the record to the cloud, and the short wait lets it happen. The
  // shop must still be unopened afterwards, or the menu could have supplied the offers.
  PlayerData::ScheduleSave();
  Wait(0.2f);
  ASSERT_EQ(OffersMenu::Instance, nullptr);

  // A different data folder means that the record written above is not on this device's disk, so
  // the offers can only come from the cloud.
  options.game.dataDir = "another_device";
  Restart();
  // Stored for the new folder, so that the game there signs in and loads what was uploaded.
  Authentification::SaveGamesServicesLoginMethod();
  Wait(1.6f);
  ScrollingMenu::Instance->OpenShopMenu();
  Wait(1.5f);
  EXPECT_TRUE(SpecialOfferStartPackData::IsBought);
  EXPECT_EQ(OffersMenu::CurrentPackId, 2);
  EXPECT_EQ(OffersMenu::CurrentPack2Id, 7);
  EXPECT_TRUE(OffersMenu::RandomOffer2Bought);
}

}  // namespace
