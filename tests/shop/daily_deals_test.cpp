/*
 * Checks how the shop's daily deals are drawn, saved, restored and redrawn for coins. Draws are
 * random, so tests narrow the unlocked cards and heroes until the result can be foreseen, or
 * repeat the draw many times. The saved list has six entries: entry 0 carries the free chest's
 * flag, and entries 1 to 5 are the deals that DealAt counts from 1. Restarts put a saved record
 * back through the game's own loading, after which the deals are read again.
 */
#include "shop/daily_deals.h"

#include <set>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "shell/popup_manager.h"
#include "shop/shop_save_data.h"
#include "support/player_test.h"

namespace {

using Deal = DailyDeals::Deal;

class DailyDealsTest : public PlayerTest {
 protected:
  DailyDealsTest() { Wait(1); }

  // Looks the instance up at each call, so it also finds the new one after a restart; a reference
  // kept across a restart would not.
  static DailyDeals& Deals() { return *DailyDeals::Instance; }

  // Needs a deal that is not empty: without a hero it reads the card, which an empty slot does not
  // have.
  static CardRarity RarityOf(const Deal& deal) {
    return deal.hero ? deal.hero->Hero.CardRarity() : deal.card->CardInfo.Rarity();
  }

  // Only these cards and heroes are unlocked.
  static void UnlockOnly(std::vector<std::shared_ptr<CardData>> cards, std::vector<std::shared_ptr<HeroData>> heroes) {
    // Compares pointers, not contents, so the lists must come from PlayerData itself, as those of
    // Cards and Heroes do. Whatever is not listed gets locked.
    for (const auto& card : PlayerData::AllCards) card->IsUnlocked = std::ranges::count(cards, card) > 0;
    for (const auto& hero : PlayerData::AllHeroes) hero->IsUnlocked = std::ranges::count(heroes, hero) > 0;
  }

  // Takes the first matches in the order of AllCards, so repeated calls name the same cards; fewer
  // come back if there are not enough.
  static std::vector<std::shared_ptr<CardData>> Cards(CardRarity rarity, std::size_t count) {
    std::vector<std::shared_ptr<CardData>> cards;
    for (const auto& card : PlayerData::AllCards)
      if (card->CardInfo.Rarity() == rarity && cards.size() < count) cards.push_back(card);
    return cards;
  }

  static std::vector<std::shared_ptr<HeroData>> Heroes(CardRarity rarity) {
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (const auto& hero : PlayerData::AllHeroes)
      if (hero->Hero.CardRarity() == rarity) heroes.push_back(hero);
    return heroes;
  }

  // Reads what is on disk, to tell a set that was saved from one that is only in memory.
  static std::optional<ShopSaveData> File() {
    return LocalSaveManager::LoadObject<ShopSaveData>(LocalSaveManager::ShopPath);
  }
};

TEST_F(DailyDealsTest, TheFirstStartDrawsAFullSetWithFourRedrawsAndWritesItDown) {
  EXPECT_EQ(Deals().ResetsCount(), 4);
  EXPECT_FALSE(Deals().FreeChestIsTaken());
  EXPECT_EQ(Deals().LastUpdateDate(), DateTime::Now().Date());
  for (int slot = 1; slot <= 3; ++slot) {
    const Deal& deal = Deals().DealAt(slot);
    ASSERT_FALSE(deal.IsEmpty()) << slot;
    EXPECT_EQ(RarityOf(deal), CardRarity::COMMON);
    EXPECT_EQ(deal.cost, 200);
    EXPECT_EQ(deal.points, 20);
    EXPECT_FALSE(deal.isBought);
  }
  const std::optional<ShopSaveData> file = File();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->ResetsCount, 4);
  EXPECT_EQ(file->PromoItems.size(), 6u);
}

// Each row: what is unlocked, and the rarities that slots 4 and 5 may then have.
TEST_F(DailyDealsTest, TheLastTwoSlotsAreOnlyAsRareAsTheUnlockedCards) {
  struct Row {
    std::string_view name;
    bool rare, epic, rareHeroes;
    std::set<CardRarity> slot4, slot5;
  };
  using enum CardRarity;
  const Row rows[] = {
      {"commons only", false, false, false, {COMMON}, {COMMON}},
      {"rare heroes do not count", false, false, true, {COMMON}, {COMMON}},
      {"epic without rare", false, true, false, {COMMON}, {COMMON, EPIC}},
      {"rare and epic", true, true, false, {RARE}, {RARE, EPIC}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Six commons are more than the five slots need, so no row runs out of them and has to repeat
    // a card.
    auto cards = Cards(COMMON, 6);
    if (row.rare) std::ranges::copy(Cards(RARE, 3), std::back_inserter(cards));
    if (row.epic) std::ranges::copy(Cards(EPIC, 3), std::back_inserter(cards));
    UnlockOnly(cards, row.rareHeroes ? Heroes(RARE) : std::vector<std::shared_ptr<HeroData>>{});
    std::set<CardRarity> seen5;
    // A single draw shows only one of the possible rarities for slot 5, so they are gathered over
    // many draws and compared as a whole. Slot 4 is checked at each draw. With epics but no rares,
    // slot 4 stays common while slot 5 may be either.
    for (int draw = 0; draw < 100; ++draw) {
      Deals().GeneratePromo(false, false);
      EXPECT_TRUE(row.slot4.contains(RarityOf(Deals().DealAt(4))));
      seen5.insert(RarityOf(Deals().DealAt(5)));
    }
    EXPECT_EQ(seen5, row.slot5) << "a hundred draws see every rarity that is possible, and no other";
  }
}

TEST_F(DailyDealsTest, ASetSellsEachItemOnceUntilThePoolRunsOutThenRepeats) {
  const auto two = Cards(CardRarity::COMMON, 2);
  UnlockOnly(two, {});
  Deals().GeneratePromo(false, false);
  // Two cards serve three common slots: the first two must differ, and the third can only repeat
  // one of them.
  EXPECT_NE(Deals().DealAt(1).card, Deals().DealAt(2).card);
  EXPECT_TRUE(Deals().DealAt(3).card == two[0] || Deals().DealAt(3).card == two[1]);
}

TEST_F(DailyDealsTest, ASlotWithNothingOfItsRarityShowsTakenAndStaysSoAfterARestart) {
  UnlockOnly({}, {});
  Deals().GeneratePromo(false, false);
  for (int slot = 1; slot <= DailyDeals::kDealsCount; ++slot) {
    EXPECT_TRUE(Deals().DealAt(slot).IsEmpty());
    EXPECT_TRUE(Deals().DealAt(slot).isBought);
  }
  // An empty slot is saved without a kind. The restart has to read that as a slot already taken,
  // not as a kind it does not know, which would draw a new set.
  EXPECT_FALSE(File()->PromoItems[1].ItemType);
  Restart();
  Wait(1);
  EXPECT_TRUE(Deals().DealAt(1).isBought);
}

TEST_F(DailyDealsTest, TakenDealsHeroesAndCardsComeBackAfterARestartTheSameDay) {
  // The single card can be sold once before the pool repeats, so heroes have to fill other slots.
  UnlockOnly(Cards(CardRarity::COMMON, 1), Heroes(CardRarity::COMMON));
  Deals().GeneratePromo(false, false);
  Deals().FreeChestTaken();
  Deals().DealTaken(2);
  const ShopSaveData file = File().value();
  std::vector<std::string> before;
  // Empty slots become "-", so that their places are compared too.
  for (const ShopSaveData::PromoItem& item : file.PromoItems) before.push_back(item.ItemType.value_or("-"));
  const bool anyHero = std::ranges::any_of(file.PromoItems, [](const auto& item) { return item.IsHero; });
  EXPECT_TRUE(anyHero) << "a hero among four items of one card and the common heroes";

  Restart();
  Wait(1);
  const ShopSaveData after = Deals().GetSaveSnapshot();
  std::vector<std::string> kinds;
  for (const ShopSaveData::PromoItem& item : after.PromoItems) kinds.push_back(item.ItemType.value_or("-"));
  EXPECT_EQ(kinds, before);
  EXPECT_TRUE(Deals().FreeChestIsTaken());
  EXPECT_TRUE(Deals().DealAt(2).isBought);
  EXPECT_FALSE(Deals().DealAt(1).isBought);
}

TEST_F(DailyDealsTest, ANewLocalDayDrawsAFreshSetAtTheNextStart) {
  Deals().FreeChestTaken();
  Deals().DealTaken(1);
  Close();
  // Moves on by the rest of the day and one minute: at 15:00 that is 9 hours and 1 minute, which
  // gives 00:01. The game is closed meanwhile, so it meets the new day only at its start.
  MoveCalendar(DateTime::Now().Date().AddDays(1) - DateTime::Now() + TimeSpan::FromMinutes(1));
  Open();
  Wait(1);
  EXPECT_EQ(Deals().LastUpdateDate(), DateTime::Now().Date());
  EXPECT_FALSE(Deals().FreeChestIsTaken());
  EXPECT_FALSE(Deals().DealAt(1).isBought);
}

TEST_F(DailyDealsTest, ASavedKindThatNoLongerExistsDrawsANewSet) {
  ShopSaveData saved = Deals().GetSaveSnapshot();
  // Marks the free chest as taken, so that its return shows that the whole set was drawn anew and
  // not just the unknown slot.
  saved.PromoItems[0].IsBought = true;
  saved.PromoItems[3] = {.ItemType = "NO_SUCH_CARD", .Cost = 1, .Points = 1};
  RestartWith(saved, LocalSaveManager::ShopPath);
  Wait(1);
  EXPECT_FALSE(Deals().FreeChestIsTaken());
  EXPECT_FALSE(Deals().DealAt(3).IsEmpty());
  EXPECT_EQ(Deals().DealAt(3).cost, 200);
}

TEST_F(DailyDealsTest, PaidRedrawsCostFiveThenTenThousandCoinsAndRenewTheFreeChest) {
  PlayerData::Coins = 15000;
  ShopSaveData saved = Deals().GetSaveSnapshot();
  // With two redraws left the next costs 5000 and the last 10000, which together use up the 15000
  // coins.
  saved.ResetsCount = 2;
  saved.PromoItems[0].IsBought = true;
  RestartWith(saved, LocalSaveManager::ShopPath);
  Wait(1);
  // Set again after the restart, so the sums below do not depend on the coins that it loaded.
  PlayerData::Coins = 15000;
  ASSERT_EQ(Deals().ResetsCount(), 2);

  Deals().ResetClick();
  EXPECT_EQ(PlayerData::Coins, 10000);
  EXPECT_EQ(Deals().ResetsCount(), 1);
  EXPECT_FALSE(Deals().FreeChestIsTaken());
  Deals().ResetClick();
  EXPECT_EQ(PlayerData::Coins, 0);
  EXPECT_EQ(Deals().ResetsCount(), 0);
  // More than enough coins, so only the used-up count can be the reason for the refusal.
  PlayerData::Coins = 50000;
  Deals().ResetClick();
  EXPECT_EQ(PlayerData::Coins, 50000) << "none left";
  const std::int64_t toMidnight =
      static_cast<std::int64_t>((DateTime::Now().Date().AddDays(1) - DateTime::Now()).TotalSeconds());
  // The next set is due 5 seconds after local midnight: one minute before midnight the answer is
  // 65.
  EXPECT_EQ(Deals().SecondsToNextSet(), toMidnight + 5);
}

TEST_F(DailyDealsTest, ARedrawThatCannotBePaidOpensTheCoinsWindowAndChangesNothing) {
  ShopSaveData saved = Deals().GetSaveSnapshot();
  saved.ResetsCount = 2;
  RestartWith(saved, LocalSaveManager::ShopPath);
  Wait(1);
  // One coin short of the 5000 that this redraw costs.
  PlayerData::Coins = 4999;
  const ShopSaveData before = Deals().GetSaveSnapshot();
  Deals().ResetClick();
  Wait(0.6f);
  EXPECT_TRUE(PopupManager::AnyWindowIsActive);
  EXPECT_EQ(PlayerData::Coins, 4999);
  // Comparing whole snapshots covers the deals, the chest and the number of redraws at once.
  EXPECT_EQ(Deals().GetSaveSnapshot(), before);
}

}  // namespace
