#include "harness/way_home.h"

#include <fmt/format.h>

#include <limits>

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "core/main_thread.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "harness/bot.h"
#include "harness/matches.h"
#include "harness/player_state.h"
#include "harness/tutorial_hand.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WayHome : public GameTest {
 protected:
  WayHome() : GameTest("veteran") { EXPECT_TRUE(WaitUntil(IsHome, 30)); }
};

TEST_F(WayHome, LeadsBackFromAWindowAndFromAMatch) {
  PopupManager::Instance->ShowSettingsWindow();
  Wait(1);
  ASSERT_FALSE(IsHome());
  GoHome(*this, 30);
  EXPECT_TRUE(IsHome());

  StartMatch(*this, GameModeType::PVP);
  ASSERT_TRUE(Game::GameStarted);
  GoHome(*this, 120);
  EXPECT_FALSE(Game::GameStarted);
  EXPECT_TRUE(IsHome());
}

// A script's autoplay lasts until the next restart, across trips home.
TEST_F(WayHome, KeepsTheBotPlayingOnlyIfItWas) {
  constexpr float kTimeToCast = 20;
  for (const bool isPlaying : {true, false}) {
    SCOPED_TRACE(isPlaying);
    Bot::SetPlaying(isPlaying);
    PopupManager::Instance->ShowSettingsWindow();
    Wait(1);
    GoHome(*this, 30);
    StartMatch(*this, GameModeType::PVP);
    Wait(kTimeToCast);
    EXPECT_EQ(Game::GameField->PlayerSide->GetCellsWithCards().empty(), !isPlaying);
    GoHome(*this, 120);
  }
}

TEST_F(WayHome, TooLittleTimeToGetOutOfAMatchIsAnErrorThatDescribesTheScene) {
  StartMatch(*this, GameModeType::PVP);
  EXPECT_THAT([&] { GoHome(*this, 0.5f); }, ThrowsMessage<std::runtime_error>(HasSubstr("surrender")));
}

// While a service is out, only a shut way is tried again once the world is back; a failure of the game on the way,
// which the second try might get past, ends the trip.
TEST_F(WayHome, ThroughAnOutageTriesAgainOnlyAWayThatWasShut) {
  FailService("network");
  int outagesEnded = 0;
  const auto shutWindow = [this] {
    PopupManager::Instance->ShowSettingsWindow();
    Wait(1);
    ASSERT_FALSE(IsHome());
  };
  // No time at all to get out of a window: the way is shut until the world, here, closes the window.
  shutWindow();
  GoHomeThroughOutage(*this, 0, [&] {
    ++outagesEnded;
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
  });
  EXPECT_EQ(outagesEnded, 1);
  EXPECT_TRUE(IsHome());

  shutWindow();
  EXPECT_THAT([&] { GoHomeThroughOutage(*this, 0, [&] { ++outagesEnded; }); },
              ThrowsMessage<NoWayHome>(HasSubstr("No way back")));
  EXPECT_EQ(outagesEnded, 2);

  MainThread::Post([] { throw std::runtime_error("a frame broke"); });
  EXPECT_THAT([&] { GoHomeThroughOutage(*this, 30, [&] { ++outagesEnded; }); },
              ThrowsMessage<std::runtime_error>(HasSubstr("The game failed: a frame broke")));
  EXPECT_EQ(outagesEnded, 2);
}

TEST_F(WayHome, AnAmountBelowZeroIsNamedAndProgressOutlivesARestart) {
  EXPECT_THAT(NegativeAmounts(), ElementsAre());
  const std::string progress = ProgressDigest();
  int& points = PlayerData::CardOf(CardType::FIRE).Points;
  const int coins = std::exchange(PlayerData::Coins, -5);
  const int firePoints = std::exchange(points, -1);
  EXPECT_THAT(NegativeAmounts(), ElementsAre("General/Cards/0/Points = -1", "General/Coins = -5"));

  PlayerData::Coins = coins;
  points = firePoints;
  PlayerData::ScheduleSave();
  Restart();
  ASSERT_TRUE(WaitUntil(IsHome, 30));
  EXPECT_EQ(ProgressDigest(), progress);
}

// Whatever range a record declares: an amount that the next reward would carry past the top of its type is named.
TEST_F(WayHome, AnAmountThatARewardWouldOverflowIsNamed) {
  constexpr std::int64_t kReward = 1000;
  EXPECT_THAT(AmountsARewardWouldOverflow(kReward), ElementsAre());
  const int coins = std::exchange(PlayerData::Coins, std::numeric_limits<int>::max() - kReward + 1);
  EXPECT_THAT(AmountsARewardWouldOverflow(kReward), ElementsAre(fmt::format("General/Coins = {}", PlayerData::Coins)));
  PlayerData::Coins = std::numeric_limits<int>::max() - kReward;
  EXPECT_THAT(AmountsARewardWouldOverflow(kReward), ElementsAre());
  PlayerData::Coins = coins;
}

// A tutorial's hand that waits behind a screen gets its tries once the way home has closed the screen.
class WayHomeThroughATutorial : public GameTest {
 protected:
  WayHomeThroughATutorial() : GameTest("newcomer") {}
};

TEST_F(WayHomeThroughATutorial, FollowsAHandThatWaitedBehindAScreen) {
  HeadlessRun& game = *this;
  ASSERT_TRUE(game.WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
  PopupManager::Instance->CloseAllWindows();
  game.Wait(1);
  ScrollingMenu::Instance->OpenCardsMenu();
  game.Wait(1);
  ASSERT_TRUE(TutorialController::SkillsTutorialActive);
  FollowHand(game, 2);  // The skills tab.
  FollowHand(game, 2);  // The entry skill; the hand goes to the learn button.
  ASSERT_TRUE(game.WaitUntil([] { return ShownGesture().has_value(); }, 2));

  // Chests that a purchase brings open over the tree, and the way home takes a while through them.
  OpenChestManager::Instance->OpenChest(ChestsManager::UsualChest(), 3);
  game.Wait(1);
  ASSERT_TRUE(ScreenManager::Instance->IsCurrent(ScreenManager::Screen::open_chest));
  GoHome(game, 120);
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
}

}  // namespace
