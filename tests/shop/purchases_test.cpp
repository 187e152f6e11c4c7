#include <fmt/format.h>

#include <fstream>
#include <ostream>
#include <regex>

#include "core/json.h"
#include "core/owner.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "platform/platform.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "services/network_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_data.h"
#include "shop/purchases_manager.h"
#include "shop/special_offer_data.h"
#include "shop/ui/promotions/promo_window.h"
#include "support/game_test.h"

namespace {

using Kind = ChestsManager::Kind;

// Everything that a product may grant.
struct Granted {
  int coins = 0;
  int crystals = 0;
  int skillPoints = 0;
  std::map<Kind, int> chestsOpened;
  int copies = 0;  // Of every card and hero.
  bool vipPass = false;
  bool seasonPass = false;
  int seasonLevel = 0;
  bool vipCoop = false;
  bool vipSolo = false;
  bool noAds = false;
  bool doubleGold = false;
  bool specialPromo = false;
  bool moreQuests = false;
  bool fastCraft = false;
  bool dailyBonus = false;
  bool skillOffer = false;
  bool starterPromo = false;
  bool donateOffer = false;
  bool starterOffer = false;
  std::map<std::string, int> counted;

  bool operator==(const Granted&) const = default;

  static Granted Now() {
    Granted now{.coins = PlayerData::Coins,
                .crystals = PlayerData::Crystals,
                .skillPoints = PlayerData::Skills->Points,
                .vipPass = PlayerData::VIPPass->IsActive,
                .seasonPass = PlayerData::SeasonPass->SeasonPassActive,
                .seasonLevel = PlayerData::SeasonPass->CurrentLevel,
                .vipCoop = PlayerData::Timings->HasVIPBonus,
                .vipSolo = PlayerData::Timings->HasVIPSoloBonus,
                .noAds = PlayerData::Timings->NoAdsActive,
                .doubleGold = PlayerData::Timings->X2GoldActive,
                .specialPromo = PlayerData::Timings->IsSpecialPromoBought,
                .moreQuests = PlayerData::Quests->MoreQuests,
                .fastCraft = PlayerData::Crafting->OfferActivated,
                .dailyBonus = DailyRewards::DailyRewardsManager::BonusActivated,
                .skillOffer = PlayerData::Skills->OfferBought,
                .starterPromo = PromotionPacksData::IsStartPackBought,
                .donateOffer = PromotionPacksData::IsDonateOfferBought,
                .starterOffer = SpecialOfferStartPackData::IsBought,
                .counted = PlayerPurchases::purchases};
    for (const Kind kind : {Kind::LEGENDARY, Kind::EPIC}) {
      now.chestsOpened[kind] = ChestsManager::ChestOf(kind).TotalOpenedCount();
    }
    const auto count = [&](const auto& records) {
      for (const auto& record : records) now.copies += record->Points;
    };
    count(PlayerData::AllCards);
    count(PlayerData::AllHeroes);
    return now;
  }

  // Chests of a kind, with the coins and crystals that every one of them holds.
  void Chests(Kind kind, int amount) {
    const Chest& chest = ChestsManager::ChestOf(kind);
    chestsOpened[kind] += amount;
    coins += amount * chest.Coins();
    crystals += amount * chest.Crystals();
  }

  friend std::ostream& operator<<(std::ostream& out, const Granted& g) {
    out << "coins " << g.coins << ", crystals " << g.crystals << ", skill points " << g.skillPoints << ", chests";
    for (const auto& [kind, amount] : g.chestsOpened) out << " " << EnumName(kind) << "=" << amount;
    out << ", copies " << g.copies << ", vip " << g.vipPass << ", season " << g.seasonPass << " level " << g.seasonLevel
        << ", coop " << g.vipCoop << ", solo " << g.vipSolo << ", no ads " << g.noAds << ", x2 gold " << g.doubleGold
        << ", special " << g.specialPromo << ", quests " << g.moreQuests << ", craft " << g.fastCraft << ", daily "
        << g.dailyBonus << ", skills " << g.skillOffer << ", starter promo " << g.starterPromo << ", donate "
        << g.donateOffer << ", starter offer " << g.starterOffer << ", counted";
    for (const auto& [id, amount] : g.counted) out << " " << id << "=" << amount;
    return out;
  }
};

class PurchasesTest : public GameTest {
 protected:
  PurchasesTest() : GameTest("veteran") {}
  void SetUp() override { Frames(3); }

  static PurchasesManager& Shop() { return *PurchasesManager::Instance; }
  static const IAPProductsData& Ids() { return Shop().IAPData; }
  static Prompt<Store::Product>& Sheet() { return Platform::Instance->purchaseSheet; }
  static const PromotionPacksData& Packs() { return *PlayerData::PromotionPacks; }

  // Buys on the sheet that the store shows, and lets the grant run.
  void Pay(const std::function<void()>& buy) {
    buy();
    Frames(2);
    ASSERT_TRUE(Sheet().IsOpen());
    Sheet().Confirm();
    Frames(3);
  }

  // The sheet of a purchase that was started, or else nothing.
  bool SheetOpensFor(const std::function<void()>& buy) {
    buy();
    Frames(2);
    const bool isOpen = Sheet().IsOpen();
    Sheet().Cancel();
    Frames(2);
    return isOpen;
  }

  static constexpr Vec2 kAt{100, 200};
};

// The cards that a pack of new legendary cards shows, and so will give.
int CopiesIn(NewLegendaryCardsData& pack) {
  int copies = 0;
  for (const ChestContent& item : pack.GetContent()) copies += item.Amount;
  return copies;
}

struct Product {
  std::string_view name;
  std::function<void(PurchasesManager&)> buy;
  // What buying it adds to what the player had.
  std::function<void(Granted&, const PromotionPacksData&, IAPProductsData&)> grant;
  // Chests and card rolls give copies that no test can foresee.
  bool rollsCopies = false;
};

TEST_F(PurchasesTest, EachOfTheProductsGrantsExactlyItsReward) {
  IAPProductsData& data = Shop().IAPData;
  const ShopMainItemsData& items = Shop().MainItemsData;
  const std::vector<Product> products{
      {"small crystals", [](auto& s) { s.BuySmallCrystals(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.SmallCrystalsAmount; }},
      {"crystals bag", [](auto& s) { s.BuyCrystalsBag(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.CrystalsBagAmount; }},
      {"crystals chest", [](auto& s) { s.BuyCrystalsChest(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.CrystalsChestAmount; }},
      {"crystals 4", [](auto& s) { s.BuyCrystals4(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.Crystals4Amount; }},
      {"crystals 5", [](auto& s) { s.BuyCrystals5(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.Crystals5Amount; }},
      {"crystals 6", [](auto& s) { s.BuyCrystals6(kAt); },
       [&](Granted& g, auto&, auto&) { g.crystals += items.Crystals6Amount; }},
      {"starter pack promotion", [](auto& s) { s.BuyStartPack(kAt); },
       [](Granted& g, auto& p, auto&) {
         g.starterPromo = true;
         g.coins += p.StartPackCoinsAmount;
         g.Chests(Kind::LEGENDARY, 1);
       },
       true},
      {"double legendary", [](auto& s) { s.BuyDoubleLegendary(); },
       [](Granted& g, auto&, auto& d) {
         ++g.counted[d.ThreeDayPromoId];
         g.specialPromo = true;
         g.Chests(Kind::LEGENDARY, 2);
       },
       true},
      {"VIP pass", [](auto& s) { s.BuyPathToGlory(); }, [](Granted& g, auto&, auto&) { g.vipPass = true; }},
      {"progress pack", [](auto& s) { s.BuyProgressPack(kAt); },
       [](Granted& g, auto& p, auto&) {
         g.coins += p.ProgressPackCoinsAmount;
         g.Chests(Kind::EPIC, p.ProgressPackChestsAmount);
       },
       true},
      {"revenge pack", [](auto& s) { s.BuyNeedForRevenge(kAt); },
       [](Granted& g, auto& p, auto&) {
         g.coins += p.RevengeCoinsAmount;
         g.Chests(Kind::LEGENDARY, p.RevengeChestsAmount);
       },
       true},
      {"double crystals", [](auto& s) { s.BuyDoubleCrystals(kAt); },
       [](Granted& g, auto& p, auto&) { g.crystals += 2 * p.DoubleCrystalsAmountInBag; }},
      {"donate offer", [](auto& s) { s.BuyDonateOffer(kAt); },
       [](Granted& g, auto& p, auto& d) {
         g.donateOffer = true;
         ++g.counted[d.DonateOfferPromoId];
         g.coins += p.DonateCoins;
         g.Chests(Kind::LEGENDARY, p.DonateLegendaryChests);
         g.Chests(Kind::EPIC, p.DonateEpicChests);
       },
       true},
      {"starter pack offer", [](auto& s) { s.BuyOfferStartPack(kAt); },
       [](Granted& g, auto&, auto& d) {
         g.starterOffer = true;
         g.coins += d.SOStartPack.CoinsAmount;
         g.Chests(Kind::LEGENDARY, d.SOStartPack.ChestsAmount);
       },
       true},
      {"royal pack", [](auto& s) { s.BuyOfferRoyalPack(kAt); },
       [](Granted& g, auto&, auto& d) {
         g.coins += d.SORoyalPack.CoinsAmount;
         g.crystals += d.SORoyalPack.CrystalsAmount;
         g.Chests(Kind::LEGENDARY, d.SORoyalPack.ChestsAmount);
       },
       true},
      {"crystal mania", [](auto& s) { s.BuyOfferCrystalMania(kAt); },
       [](Granted& g, auto&, auto& d) {
         g.crystals += d.SOCrystalmania.CrystalsIn1BagAmount + d.SOCrystalmania.CrystalsIn2BagAmount;
       }},
      {"legendary pack", [](auto& s) { s.BuyOfferLegendaryPack(kAt); },
       [](Granted& g, auto&, auto& d) {
         g.coins += d.SOLegendaryPack.CoinsAmount;
         g.copies += d.SOLegendaryPack.Card1PointsAmount + d.SOLegendaryPack.Card2PointsAmount;
       }},
      {"path to success", [](auto& s) { s.BuyOfferPathToSuccess(kAt); },
       [](Granted& g, auto&, auto& d) {
         g.coins += d.SOPathToSuccess.CoinsAmount;
         g.copies += d.SOPathToSuccess.CardPointsAmount;
       }},
      {"4 new legendary cards", [](auto& s) { s.BuyOfferNew4LegendaryCards(kAt, true); },
       [](Granted& g, auto&, auto& d) { g.copies += CopiesIn(d.SONew4LegendaryCards); }},
      {"3 new legendary cards", [](auto& s) { s.BuyOfferNew3LegendaryCards(kAt, false, true); },
       [](Granted& g, auto&, auto& d) {
         ++g.counted[d.New3LegendaryCardsOfferId];
         g.crystals += d.SONew3LegendaryCards.CrystalsAmount;
         g.copies += CopiesIn(d.SONew3LegendaryCards);
       }},
      {"2 new legendary cards", [](auto& s) { s.BuyOfferNew2LegendaryCards(kAt, true); },
       [](Granted& g, auto&, auto& d) { g.Chests(d.SONew2LegendaryCards.Chest, d.SONew2LegendaryCards.ChestsAmount); },
       true},
      {"1 new legendary card", [](auto& s) { s.BuyOfferNew1LegendaryCard(kAt, false); },
       [](Granted& g, auto&, auto& d) { g.Chests(d.SONew1LegendaryCard.Chest, d.SONew1LegendaryCard.ChestsAmount); },
       true},
      {"season pass with 10 levels", [](auto& s) { s.BuySeasonPassAnd10Levels(); },
       [](Granted& g, auto&, auto&) {
         g.seasonPass = true;
         g.seasonLevel += 10;
       }},
      {"VIP coop", [](auto& s) { s.BuyVIPCoop(); }, [](Granted& g, auto&, auto&) { g.vipCoop = true; }},
      {"VIP solo", [](auto& s) { s.BuyVIPSolo(); }, [](Granted& g, auto&, auto&) { g.vipSolo = true; }},
      {"no ads", [](auto& s) { s.BuyNoAds(false); }, [](Granted& g, auto&, auto&) { g.noAds = true; }},
      {"more quests", [](auto& s) { s.BuyMoreQuests(); }, [](Granted& g, auto&, auto&) { g.moreQuests = true; }},
      {"fast crafting", [](auto& s) { s.BuyX4Craft(); }, [](Granted& g, auto&, auto&) { g.fastCraft = true; }},
      {"skill points", [](auto& s) { s.BuySkillPoints(kAt); },
       [](Granted& g, auto&, auto&) {
         g.skillOffer = true;
         g.skillPoints += SkillSystem::SkillsDatabase::Settings().offerPoints;
       }},
      {"daily rewards bonus", [](auto& s) { s.BuyDailyRewardsBonus(); },
       [](Granted& g, auto&, auto&) { g.dailyBonus = true; }},
      {"double gold", [](auto& s) { s.BuyX2Gold(); }, [](Granted& g, auto&, auto&) { g.doubleGold = true; }},
  };
  ASSERT_TRUE(SeasonPass::Controller::CurrentSeason) << "The local backend announces the seasons";
  ASSERT_FALSE(Granted::Now().vipPass || Granted::Now().seasonPass || Granted::Now().doubleGold);

  for (const Product& product : products) {
    Granted expected = Granted::Now();
    product.grant(expected, Packs(), data);
    Pay([&] { product.buy(Shop()); });
    Granted granted = Granted::Now();
    if (product.rollsCopies) {
      EXPECT_GT(granted.copies, expected.copies) << product.name;
      granted.copies = expected.copies;
    }
    EXPECT_EQ(granted, expected) << product.name;
    EXPECT_FALSE(Sheet().IsOpen());
  }

  // The plain pass is no longer for sale; the store's own sheet is what a player with an older pass would see.
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuySeasonPass(); }));
  PlayerData::SeasonPass->SeasonPassActive = false;
  Granted expected = Granted::Now();
  expected.seasonPass = true;
  Pay([] { Shop().BuySeasonPass(); });
  EXPECT_EQ(Granted::Now(), expected) << "season pass";

  // The no-ads product of the rotation is a product of its own, with the same reward, also once no-ads is active.
  expected = Granted::Now();
  Pay([] { Shop().BuyNoAds(true); });
  EXPECT_EQ(Granted::Now(), expected) << "no ads of the rotation";

  // Double gold doubles the coins of every product, never its crystals.
  expected = Granted::Now();
  expected.coins += 2 * data.SOLegendaryPack.CoinsAmount;
  expected.copies += data.SOLegendaryPack.Card1PointsAmount + data.SOLegendaryPack.Card2PointsAmount;
  Pay([] { Shop().BuyOfferLegendaryPack(kAt); });
  EXPECT_EQ(Granted::Now(), expected) << "legendary pack with double gold";
}

TEST_F(PurchasesTest, TheCardsThatAnOfferShowedAreTheCardsThatItsPurchaseGives) {
  SpecialOfferNew3LegendaryCardsData& pack = Shop().IAPData.SONew3LegendaryCards;
  pack.SetTempCardsPool();
  const ChestContents shown = pack.GetContent();
  ASSERT_EQ(std::ssize(shown), pack.CardsCount);
  const auto copiesOf = [&] {
    std::vector<int> copies;
    for (const ChestContent& item : shown) copies.push_back(item.Record()->Points);
    return copies;
  };
  const std::vector<int> before = copiesOf();

  // A purchase that is cancelled keeps the cards on show.
  EXPECT_TRUE(SheetOpensFor([] { Shop().BuyOfferNew3LegendaryCards(kAt, true, false); }));
  EXPECT_EQ(copiesOf(), before);
  ASSERT_EQ(pack.GetContent().size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(pack.GetContent()[i].Record(), shown[i].Record());

  Pay([] { Shop().BuyOfferNew3LegendaryCards(kAt, true, false); });
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(copiesOf()[i], before[i] + shown[i].Amount);
  EXPECT_FALSE(PlayerPurchases::purchases.contains(Ids().New3LegendaryCardsOfferId)) << "Bought on the offers page";
}

TEST_F(PurchasesTest, ACancelledOrRefusedPurchaseGrantsNothing) {
  const Granted before = Granted::Now();
  EXPECT_TRUE(SheetOpensFor([] { Shop().BuyCrystals6(kAt); }));

  // The store declines to take the money.
  Shop().BuyOfferRoyalPack(kAt);
  Frames(2);
  FailService("store");
  Sheet().Confirm();
  Frames(3);

  // Offline, the player is told so, and the store is not asked.
  RestoreService("store");
  FailService("network");
  ASSERT_TRUE(WaitUntil([] { return !NetworkController::IsConnected(); }, 30));
  ASSERT_FALSE(PopupManager::AnyWindowIsActive);
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuyCrystals6(kAt); }));
  EXPECT_TRUE(PopupManager::AnyWindowIsActive);
  RestoreService("network");
  FailService("store");

  // A store that is not ready shows no sheet; nor does one that has failed to start.
  Restart();
  EXPECT_FALSE(Shop().IsStoreReady());
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuyCrystals6(kAt); }));
  EXPECT_EQ(PurchasesManager::GetItemPrice(Ids().Crystals6Id), "");
  RestoreService("store");
  Wait(6);
  EXPECT_TRUE(Shop().IsStoreReady()) << "It tries again every 5 seconds";
  EXPECT_EQ(PurchasesManager::GetItemPrice(Ids().Crystals6Id), "$69.99");
  EXPECT_EQ(Granted::Now(), before);
  EXPECT_FALSE(PlayerData::HasDonated);
}

TEST_F(PurchasesTest, OnceOnlyProductsCannotBePaidForTwice) {
  Pay([] { Shop().BuyStartPack(kAt); });
  Pay([] { Shop().BuyPathToGlory(); });
  Pay([] { Shop().BuySeasonPass(); });
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuyStartPack(kAt); }));
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuyPathToGlory(); }));
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuySeasonPassAnd10Levels(); }));
  EXPECT_TRUE(SheetOpensFor([] { Shop().BuyDonateOffer(kAt); })) << "Bought or not, it is for sale";
  Restart();
  EXPECT_TRUE(PromotionPacksData::IsStartPackBought);
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuyStartPack(kAt); }));
}

// Without a season the pass is paid for but waits, and nothing is granted; it is granted once a season is there,
// after the game was closed in between, and never twice.
TEST_F(PurchasesTest, APassPaidForWithoutASeasonIsGrantedOnceASeasonIsLoaded) {
  FailService("database");
  Restart();
  Frames(3);
  ASSERT_FALSE(SeasonPass::Controller::CurrentSeason);
  const Granted before = Granted::Now();
  Pay([] { Shop().BuySeasonPass(); });
  EXPECT_EQ(Granted::Now(), before);

  RestoreService("database");
  Restart();
  ASSERT_TRUE(WaitUntil([] { return PlayerData::SeasonPass->SeasonPassActive; }, 5));
  EXPECT_TRUE(PlayerData::HasDonated);
  Restart();
  Wait(2);
  EXPECT_EQ(PlayerData::SeasonPass->CurrentLevel, before.seasonLevel) << "Granted once";
  EXPECT_FALSE(SheetOpensFor([] { Shop().BuySeasonPass(); }));
}

// Two purchases were paid for when the game stopped: the one that is still sold is granted at the next start and let
// go; the other is kept by the store, and nothing is granted for it.
TEST_F(PurchasesTest, PurchasesPaidForBeforeAStopAreGrantedAtTheNextStart) {
  Close();
  const std::filesystem::path pending = DataPath() / "pending_purchases.json";
  std::ofstream(pending) << R"({"purchasesMade": 2, "pending": [{"transactionId": "local-1", "productId": "old"},
                                {"transactionId": "local-2", "productId": "small_crystals"}]})";
  Open();
  Granted expected = Granted::Now();
  expected.crystals += Shop().MainItemsData.SmallCrystalsAmount;
  Wait(2);
  EXPECT_EQ(Granted::Now(), expected);
  EXPECT_TRUE(PlayerData::HasDonated);
  const auto kept = [&] {
    std::ifstream file(pending);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_THAT(kept(), testing::HasSubstr("local-1"));
  EXPECT_THAT(kept(), testing::Not(testing::HasSubstr("local-2")));
  Restart();
  Wait(2);
  EXPECT_EQ(Granted::Now(), expected) << "Granted once";
  EXPECT_THROW(Ids().GetNonLocalPrice("old"), std::invalid_argument);
  EXPECT_EQ(Ids().GetNonLocalPrice(Ids().SmallCrystalsId), "0.99$");
}

// The game stopped after it had granted and saved a purchase, and before the store heard that it may let it go: the
// store delivers it again at the next start, and it is let go without a second grant, also after further purchases.
TEST_F(PurchasesTest, APurchaseGrantedBeforeAStopIsNotGrantedAgainWhenTheStoreDeliversItAgain) {
  const std::filesystem::path pending = DataPath() / "pending_purchases.json";
  const auto stored = [&] {
    std::ifstream file(pending);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  Pay([] { Shop().BuySmallCrystals(kAt); });
  Pay([] { Shop().BuyDailyRewardsBonus(); });
  const Granted expected = Granted::Now();
  const std::vector<std::string> granted = PlayerData::GrantedPurchases;
  ASSERT_EQ(granted.size(), 2u);
  const std::string state = stored();
  ASSERT_THAT(state, testing::HasSubstr(R"("purchasesMade": 2)"));
  Close();
  // The store's file as it was between the game's save and the store's letting go.
  const std::string receipts = fmt::format(
      R"([{{"transactionId": "{}", "productId": "small_crystals"}},
          {{"transactionId": "{}", "productId": "additional_daily_rewards"}}])",
      granted[0], granted[1]);
  std::ofstream(pending) << std::regex_replace(state, std::regex(R"("pending": \[\])"), "\"pending\": " + receipts);
  Open();
  Wait(2);
  EXPECT_EQ(Granted::Now(), expected);
  EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("local-")));

  Pay([] { Shop().BuySmallCrystals(kAt); });
  EXPECT_EQ(PlayerData::Crystals, expected.crystals + Shop().MainItemsData.SmallCrystalsAmount) << "the third is new";
}

// A full disk, say: the journal of the purchase's step cannot be written. The store is not told, so the purchase that
// the next start does not find granted on the disk is delivered and granted again, once.
TEST_F(PurchasesTest, APurchaseWhoseGrantDoesNotReachTheDiskStaysWithTheStore) {
  const std::filesystem::path pending = DataPath() / "pending_purchases.json";
  const std::filesystem::path journal = DataPath() / LocalSaveManager::JournalPath;
  const int crystals = PlayerData::Crystals;
  std::filesystem::create_directories(journal);
  Pay([] { Shop().BuySmallCrystals(kAt); });
  EXPECT_EQ(PlayerData::Crystals, crystals + Shop().MainItemsData.SmallCrystalsAmount);
  const auto stored = [&] {
    std::ifstream file(pending);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_THAT(stored(), testing::HasSubstr("local-")) << "let go before the disk held it";
  Close();
  std::filesystem::remove(journal);
  Open();
  Wait(2);
  EXPECT_EQ(PlayerData::Crystals, crystals + Shop().MainItemsData.SmallCrystalsAmount);
  EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("local-")));
  Restart();
  Wait(2);
  EXPECT_EQ(PlayerData::Crystals, crystals + Shop().MainItemsData.SmallCrystalsAmount) << "granted once";
}

// Another device of the same player counts its purchases from the first as well: a transaction that the player's
// game says was granted is this store's own only if it carries this store's name.
TEST_F(PurchasesTest, TheTransactionsOfAnotherDeviceAreNotThisDevicesOwn) {
  Pay([] { Shop().BuySmallCrystals(kAt); });
  ASSERT_EQ(PlayerData::GrantedPurchases.size(), 1u);
  const std::string first = PlayerData::GrantedPurchases.front();
  EXPECT_THAT(first, testing::EndsWith("-1"));

  Close();
  std::filesystem::remove(DataPath() / "pending_purchases.json");
  Open();
  ASSERT_EQ(PlayerData::GrantedPurchases, std::vector<std::string>{first}) << "the player's game holds the mark";
  Wait(2);
  const int before = PlayerData::Crystals;
  Pay([] { Shop().BuySmallCrystals(kAt); });
  EXPECT_EQ(PlayerData::Crystals, before + Shop().MainItemsData.SmallCrystalsAmount)
      << "a new store's first transaction is not the other's";
  EXPECT_EQ(PlayerData::GrantedPurchases.size(), 2u);
}

TEST_F(PurchasesTest, TheCountedPurchasesAndTheRotationSwitchOutliveARestart) {
  EXPECT_FALSE(PlayerPurchases::RotationEnabled);
  Pay([] { Shop().BuyDoubleLegendary(); });
  Pay([] { Shop().BuyDoubleLegendary(); });
  Restart();
  EXPECT_TRUE(PlayerPurchases::RotationEnabled);
  EXPECT_EQ(PlayerPurchases::purchases, (std::map<std::string, int>{{Ids().ThreeDayPromoId, 2}}));

  PurchasesData saved;
  saved.SetPurchases(nullptr);
  EXPECT_FALSE(saved.Purchases.has_value());
  EXPECT_TRUE(saved.GetPurchases().empty());
  saved.Purchases = {{"a", 1}, {"b", 4}, {"a", 3}};
  saved.RotationId = -2;
  PlayerPurchases loaded(&saved);
  EXPECT_EQ(PlayerPurchases::purchases, (std::map<std::string, int>{{"a", 3}, {"b", 4}})) << "The later one wins";
  EXPECT_EQ(PlayerPurchases::RotationId, 0) << "No member lies before the first";
}

// Once the player has paid, the thank-you offer follows each purchase: at once after the products that end in play
// right away, such as the co-op bonus, and at the next opening of the menu after the others, such as the solo bonus.
TEST_F(PurchasesTest, TheDonateOfferFollowsAPurchaseAtOnceOrAtTheNextOpeningOfTheMenu) {
  constexpr std::size_t kDonateOfferSlot = 6;
  const auto isShown = [] { return PopupManager::Instance->PromotionIn(kDonateOfferSlot).IsOpened(); };
  ASSERT_FALSE(PlayerData::HasDonated);

  Pay([] { Shop().BuyVIPSolo(); });
  EXPECT_TRUE(ScreenManager::DonateOfferPromoEnabled);
  EXPECT_FALSE(isShown());

  Pay([] { Shop().BuyVIPCoop(); });
  EXPECT_TRUE(isShown());
  EXPECT_FALSE(ScreenManager::DonateOfferPromoEnabled);
  PopupManager::Instance->CloseAllWindows();
  Wait(1);

  // Bought, it follows nothing more.
  Pay([] { Shop().BuyDonateOffer(kAt); });
  Pay([] { Shop().BuySmallCrystals(kAt); });
  EXPECT_FALSE(isShown());
  EXPECT_FALSE(ScreenManager::DonateOfferPromoEnabled);
}

// All of the thank-you offer's chests are granted at once; the legendary ones are shown first.
TEST_F(PurchasesTest, TheDonateOfferShowsItsLegendaryChestsBeforeItsEpicOnes) {
  Owner watch;
  std::vector<std::pair<const Chest*, int>> shown;
  OpenChestManager::Instance->OnChestStage.Connect(
      watch, [&](const Chest& chest, const ChestContents&, int inHand) { shown.emplace_back(&chest, inHand); });
  Pay([] { Shop().BuyDonateOffer(kAt); });
  ASSERT_TRUE(WaitUntil([&] { return !shown.empty(); }, 5));
  EXPECT_EQ(shown.front().first, &ChestsManager::LegendaryChest());
  EXPECT_EQ(shown.front().second, Packs().DonateLegendaryChests);
}

// A saved rotation without a readable date, or with the earliest date there is, starts again at its first member.
TEST_F(PurchasesTest, ARotationSavedWithoutADateStartsAgainAtTheDonateOffer) {
  for (const std::optional<std::string>& date :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("soon"),
        std::optional<std::string>("01/01/0001 00:00:00")}) {
    PlayerPurchases::LastRefreshDate.reset();
    const PurchasesData saved{.RotationEnabled = true, .RotationId = 1, .LastRefreshDate = date};
    PlayerPurchases loaded(&saved);
    EXPECT_EQ(PlayerPurchases::RotationId, 0) << date.value_or("null");
    EXPECT_EQ(PlayerPurchases::LastRefreshDate, DateTime::Now()) << date.value_or("null");
  }
}

}  // namespace
