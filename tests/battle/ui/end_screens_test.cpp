/*
 * Ends matches in several modes and checks what the end screen shows for a given reward. EndWith
 * finishes the match, puts the test's reward into PlayerData and has the HUD play the ending, so
 * the amounts come from the test and not from the match. The texts are read by path once the
 * counters have settled. The reward, the timings and the tutorial's state are shared data that
 * outlasts a single screen, so the order of the steps matters.
 */
#include "battle/ui/hud.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/rune.h"
#include "support/interface_test.h"

namespace {

using testing::ElementsAre;

class EndScreenTest : public InterfaceTest {
 protected:
  // Until every amount has rolled to its end.
  static constexpr float kSettled = 2.5f;

  // Ends the running match, and opens its end screen on a reward of the test's making.
  void EndWith(const MatchReward& reward, bool isWin) {
    // The reward is stored after Win or Loss, so that it replaces whatever these leave there, and
    // before the animation that shows it.
    isWin ? Game::Win() : Game::Loss();
    PlayerData::LastMatchReward = reward;
    Game::Hud->PlayGameEndAnimation(isWin);
    Wait(kSettled);
  }
};

TEST_F(EndScreenTest, AVictoryListsWhatItPaidWithTheCoinsDoubled) {
  Play(GameModeType::PVP);
  PlayerData::Timings->X2GoldActive = true;
  MatchReward reward;
  reward.SetCoins(500, 20, 3);
  reward.SetRating(30, 4, 5);
  reward.SetStars(1200, 6);
  EndWith(reward, /*isWin=*/true);

  // The amounts 500, 20 and 3 are each doubled, to 1000, 40 and 6, and add up to 1046.
  EXPECT_THAT(Texts("result/coins"), ElementsAre("1000", "40", "6", "1046", "x2"));
  EXPECT_THAT(Texts("result/rating"), ElementsAre("30", "4", "5", "39"));
  // SetStars fills the first and third amounts, and the second stays 0. Thousands are set apart by
  // a dot.
  EXPECT_THAT(Texts("result/stars"), ElementsAre("1.200", "0", "6", "1.206"));
  EXPECT_EQ(Text("result/player/status"), "Victory");
  EXPECT_EQ(Text("result/enemy/status"), "Defeat");
  EXPECT_EQ(Text("result/enemy/name"), Game::Enemy->Name);
  EXPECT_FALSE(Shows("rating_change") || Shows("loss_background"));
  EXPECT_THAT(TextFaults(), testing::IsEmpty());
}

TEST_F(EndScreenTest, ADefeatAfterAVictoryShowsOnlyTheRatingThatItCost) {
  Play(GameModeType::PVP);
  // The victory comes first, so that a background or reward list left over from it would show up
  // on the second screen.
  Game::Win();
  LeaveEndScreen(*this);
  Play(GameModeType::PVP);
  EndWith({.BaseRating = -25}, /*isWin=*/false);

  EXPECT_EQ(Text("rating_change"), "-25");
  EXPECT_EQ(Text("result/player/status"), "Defeat");
  EXPECT_TRUE(Shows("loss_background"));
  EXPECT_FALSE(Shows("win_background") || Shows("result/rewards"));
}

TEST_F(EndScreenTest, PartnersSeeTheWaveAndWhatItPaid) {
  Play(GameModeType::PVE);
  EndWith({.FriendshipPoints = 14, .BaseStars = 3, .BonusStars = 2}, /*isWin=*/false);
  EXPECT_EQ(Text("result/wave/value"), "1");
  EXPECT_EQ(Text("result/friendship"), "+ 14");
  EXPECT_EQ(Text("result/stars"), "+ 5");
}

TEST_F(EndScreenTest, ARunShowsOneSlotForEachKindOfRune) {
  const Crafting::Rune first{.Logo = "runes/rune_3"};
  const Crafting::Rune second{.Logo = "runes/rune_12"};
  Play(GameModeType::ROGUE_LIKE);
  PlayerData::Timings->X2GoldActive = true;
  // 754 seconds are 12 * 60 + 34, shown as 12:34.
  Game::GameTime = 754;
  // The 1500 coins are shown as 3.000 because double gold is on. The reward holds pointers to the
  // two local runes, with the number found of each.
  EndWith({.BonusActive = true, .TotalCoins = 1500, .Runes = {{&first, 4}, {&second, 1}}}, /*isWin=*/false);

  EXPECT_EQ(Text("result/time/value"), "12:34");
  EXPECT_EQ(Text("result/coins/amount"), "3.000");
  EXPECT_TRUE(Shows("result/bonus"));
  EXPECT_EQ(Text("result/rune#1"), "4");
  EXPECT_EQ(Text("result/rune#2"), "1");
  EXPECT_FALSE(Shows("result/rune#3"));
  // The stored reward still points to runes that end with this test, so it is emptied before they
  // go.
  PlayerData::LastMatchReward = {};
}

TEST_F(EndScreenTest, ATestMatchShowsNothingOfAnEarlierReward) {
  StartMatch();
  // The 70 coins are stored as a reward, yet each coin text must read 0.
  EndWith({.BaseCoins = 70, .TotalCoins = 70}, /*isWin=*/true);
  EXPECT_THAT(Texts("result/coins"), testing::Each("0"));
}

TEST_F(EndScreenTest, EveryScreenButEqualitysHandsOverToTheTutorial) {
  // EQUALITY has to come first: the loop does not clear wonGame, so the true left by the PVP round
  // would spoil its check.
  for (const GameModeType mode : {GameModeType::EQUALITY, GameModeType::PVP}) {
    Play(mode);
    Game::Loss();
    Wait(kSettled);
    Tap("result/continue");
    // Switched on after the tap, while the end screen is still closing, and off again below so
    // that the next round starts without it.
    TutorialController::IsActive = true;
    ASSERT_TRUE(WaitUntil([] { return !Shows("result"); }, 1));
    EXPECT_EQ(TutorialController::Steps.wonGame, mode == GameModeType::PVP);
    TutorialController::IsActive = false;
    Wait(1);
  }
}

}  // namespace
