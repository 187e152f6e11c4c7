/*
 * Checks the player's state as PlayerData keeps it in memory: what a new player owns, how balances
 * and prices behave at their limits, how decks change, and when the share reward and the rating
 * prompt are due. Most tests act through PlayerData's static functions and read the result from
 * its fields or from a save snapshot. The last test needs no player, since it only parses settings
 * from JSON.
 */
#include "gamedata/card_data.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/save/general_data.h"
#include "progression/rank/player_rank.h"
#include "support/player_test.h"

namespace {

using testing::ElementsAre;
using Currency = ChestPriceData::CurrencyType;
using PlayerDataTest = PlayerTest;

constexpr int kMost = std::numeric_limits<int>::max();

// Reads the deck through the save snapshot, which names cards by id. An id without a deck throws
// from at().
std::vector<int> CardsOfDeck(int id) { return PlayerData::GetSaveSnapshot().Decks.at(id).CardIds; }

TEST_F(PlayerDataTest, ANewPlayerOwnsFiveCardsNoHeroAndThreeEqualDecks) {
  EXPECT_THAT(PlayerData::Name, testing::MatchesRegex("Player_[0-9]{4,6}"));
  EXPECT_EQ(PlayerData::Coins, Values().Coins);
  EXPECT_EQ(PlayerData::Crystals, Values().Crystals);
  EXPECT_EQ(PlayerData::FriendshipPoints, Values().FriendshipPoints);
  for (std::size_t i = 0; i < PlayerData::AllCards.size(); ++i) EXPECT_EQ(PlayerData::AllCards[i]->IsUnlocked, i < 5);
  for (const auto& hero : PlayerData::AllHeroes) EXPECT_FALSE(hero->IsUnlocked);
  for (int id = 0; id < 3; ++id) {
    EXPECT_THAT(CardsOfDeck(id), ElementsAre(0, 1, 2, 3, 4));
    // The decks point to the first hero although no hero is unlocked yet.
    EXPECT_EQ(PlayerData::Decks[id].Hero, PlayerData::AllHeroes[0]);
  }
}

TEST_F(PlayerDataTest, BalancesStayBetweenZeroAndTheLargestNumber) {
  // Each addition goes past the limit from here: by 3 for the coins, by almost the whole range for
  // the crystals and by just 1 for the friendship points.
  PlayerData::Coins = PlayerData::Crystals = PlayerData::FriendshipPoints = kMost - 7;
  PlayerData::PlusCoins(10);
  PlayerData::PlusCrystals(kMost);
  PlayerData::PlusFriendshipPoints(8);
  EXPECT_THAT((std::array{PlayerData::Coins, PlayerData::Crystals, PlayerData::FriendshipPoints}),
              testing::Each(kMost));

  PlayerData::Coins = PlayerData::Crystals = PlayerData::FriendshipPoints = 30;
  PlayerData::SpendCoins(50);
  PlayerData::SpendCrystals(kMost);
  PlayerData::SpendFriendshipPoints(31);
  EXPECT_THAT((std::array{PlayerData::Coins, PlayerData::Crystals, PlayerData::FriendshipPoints}), testing::Each(0));

  PlayerData::Timings->OnX2GoldPromoBought();
  // With double gold bought, the coins double only when the last argument asks for it: 0 + 2 * 100
  // + 1 = 201.
  PlayerData::PlusCoins(100, std::nullopt, true);
  PlayerData::PlusCoins(1);
  EXPECT_EQ(PlayerData::Coins, 201);
  // The doubling alone passes the limit by one, before the balance is added, so it has to be
  // capped as well.
  PlayerData::PlusCoins(kMost / 2 + 1, std::nullopt, true);
  EXPECT_EQ(PlayerData::Coins, kMost);
}

TEST_F(PlayerDataTest, APriceIsPaidFromItsOwnCurrency) {
  const auto balances = [] {
    return std::array{PlayerData::Coins, PlayerData::Crystals, PlayerData::FriendshipPoints, PlayerData::Rank->Points};
  };
  PlayerData::Coins = 100;
  PlayerData::Crystals = 200;
  PlayerData::FriendshipPoints = 300;
  PlayerData::Rank->AddPoints(400);
  for (const ChestPriceData all : {ChestPriceData{Currency::COINS, 100}, ChestPriceData{Currency::CRYSTALS, 200},
                                   ChestPriceData{Currency::FRIENDSHIP_POINTS, 300}}) {
    // The exact balance is enough and one more is not, even where another currency holds more: 101
    // coins are refused beside 200 crystals.
    EXPECT_TRUE(PlayerData::CanPayThePrice(all));
    EXPECT_FALSE(PlayerData::CanPayThePrice({all.Currency, all.Amount + 1}));
    PlayerData::PayThePrice({all.Currency, all.Amount / 10});
  }
  PlayerData::PayThePrice({Currency::RATING_POINTS, 40});
  // These two are not balances of the player, so even a price of 0 cannot be paid from them, and
  // paying changes nothing.
  for (const Currency foreign : {Currency::REAL_MONEY, Currency::EVENT_REWARD}) {
    EXPECT_FALSE(PlayerData::CanPayThePrice({foreign, 0}));
    PlayerData::PayThePrice({foreign, 5});
  }
  EXPECT_THAT(balances(), ElementsAre(90, 180, 270, 360));
}

TEST_F(PlayerDataTest, SwapsChangeOnlyTheCurrentDeck) {
  const auto& cards = PlayerData::AllCards;
  // There are decks 0 to 2, so 3 and -1 are ignored and deck 1 stays the current one.
  for (const int id : {1, 3, -1}) PlayerData::SetDeckId(id);
  PlayerData::SwapCards(cards[2], cards[12]);
  // Both cards are in the deck, so they trade places instead of one of them appearing twice: 0 1
  // 12 3 4 becomes 4 1 12 3 0.
  PlayerData::SwapCards(cards[0], cards[4]);
  PlayerData::SwapCards(cards[1], cards[1]);
  // Card 30 is not in the deck, so there is no place to put card 3 and nothing changes.
  PlayerData::SwapCards(cards[30], cards[3]);
  PlayerData::SwapHeroes(PlayerData::AllHeroes[0], PlayerData::AllHeroes[6]);

  EXPECT_THAT(CardsOfDeck(1), ElementsAre(4, 1, 12, 3, 0));
  EXPECT_EQ(PlayerData::Decks[1].Hero, PlayerData::AllHeroes[6]);
  EXPECT_THAT(CardsOfDeck(0), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(PlayerData::Decks[2].Hero, PlayerData::AllHeroes[0]);
}

TEST_F(PlayerDataTest, TheShareRewardIsPaidOnceAndSavedAtOnce) {
  const int expected = PlayerData::Crystals + Values().SharingCrystalsReward;
  PlayerData::GiveShareReward({});
  // No save is asked for before the restart, so the reward has to reach the disk by itself.
  // Otherwise the second call would pay again.
  Restart();
  PlayerData::GiveShareReward({});
  EXPECT_EQ(PlayerData::Crystals, expected);
}

TEST_F(PlayerDataTest, TheRatingPromptWaitsTwoMidnightsAndThenFollowsTheWins) {
  // Starts at 23:54, so that calendar days and elapsed hours give different answers.
  MoveCalendar(DateTime::Now().Date().AddHours(23.9) - DateTime::Now());
  MainPlayerData::RateAppData prompt(2);
  const auto win = [&] {
    // The prompt hears of the win before the statistics count it.
    prompt.MatchWon();
    ++PlayerData::Stats->PVPWon;
  };
  EXPECT_FALSE(prompt.CanShowWindow());
  win();
  MoveCalendar(TimeSpan::FromHours(24));
  win();
  EXPECT_FALSE(prompt.CanShowWindow());
  // It is now 00:06 on the second day after the first win. Two midnights have passed in little
  // more than 24 hours.
  MoveCalendar(TimeSpan::FromHours(0.2));
  EXPECT_TRUE(prompt.CanShowWindow());

  win();
  EXPECT_FALSE(prompt.CanShowWindow());
  EXPECT_TRUE(MainPlayerData::RateAppData(prompt.FirstMatchWinDate, false, 1, 0).CanShowWindow());
  // The third win had closed the prompt. Showing the window opens it again without a further win,
  // and RateSent() ends it.
  prompt.WindowShown();
  EXPECT_TRUE(prompt.CanShowWindow());
  prompt.RateSent();
  win();
  EXPECT_FALSE(prompt.CanShowWindow());
}

TEST(PlayerDataValuesTest, RefusesANegativeSettingAndALossThatWouldRaiseTheRating) {
  // In turn: a negative cost, a loss that would add 40 points because losses are set as negative
  // numbers, and a chance above 100 percent.
  for (const char* json :
       {R"({"PVERestoreCost": -1})", R"({"pointsForLoseToLowerRank": 40})", R"({"GameWithEmotionsChance": 101})"}) {
    EXPECT_THROW(FromJson<PlayerDataValues>(json, JsonRules::Asset), std::invalid_argument) << json;
  }
  // An empty object takes the defaults, and the loss is returned as a positive size.
  EXPECT_EQ(FromJson<PlayerDataValues>("{}", JsonRules::Asset).BasePointsForLose(), 30);
}

}  // namespace
