#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/waves/wave.h"
#include "gamedata/player_data.h"
#include "harness/inspection.h"
#include "harness/matches.h"
#include "harness/tutorial_hand.h"
#include "harness/way_home.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "progression/passes/ui/vip_pass_screen.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/ui/quest_panel.h"
#include "progression/quests/ui/quests_daily_reward.h"
#include "progression/quests/ui/quests_window.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/widgets/custom_ui_button.h"
#include "support/game_test.h"

namespace {

using Tutorial = TutorialController;
using enum TutorialElement;

// The six gates of the match, in the order of the tutorial's table.
struct Gates {
  bool cast, merge, powerUp, spell, destroy, swap;
  bool operator==(const Gates&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Gates& g) {
    return out << "cast " << g.cast << " merge " << g.merge << " power-up " << g.powerUp << " spell " << g.spell
               << " destroy " << g.destroy << " swap " << g.swap;
  }
};

Gates CurrentGates() {
  return {Tutorial::CanCastCard,     Tutorial::CanMergeCards,   Tutorial::CanPowerUpCard,
          Tutorial::CanUseHeroSpell, Tutorial::CanDestroyCards, Tutorial::CanSwapCards};
}

TutorialPointer& Hand() { return *dynamic_cast<TutorialPointer*>(FindUnclipped("tutorial_hand")); }

// Whether the hand shows the player that node: it follows it, or rests on it.
bool PointsAt(const Node* node) {
  if (!node || !ShownGesture() || Hand().IsSliding()) return false;
  return Hand().Target() == node || glm::distance(Hand().CanvasPosition(), TutorialPointer::AimAt(*node)) < 2;
}

// A brand-new player, who plays as a guest and so meets the main tutorial.
class MainTutorialTest : public GameTest {
 protected:
  static constexpr float kMatchPatience = 300;

  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return Reachable("play_as_guest"); }, 30));
    Tap("play_as_guest");
    ASSERT_TRUE(WaitUntil([] { return Reachable("guest/ok"); }, 5));
    Wait(0.5f);
    Tap("guest/ok");
  }

  void AwaitHand(float patience = 90) {
    ASSERT_TRUE(WaitUntil([] { return ShownGesture().has_value(); }, patience));
  }

  // Does what the hand shows, and gives the tutorial time to take it in.
  void Follow(float settle = 1.5f) {
    FollowHand(*this, 90);
    Wait(settle);
  }

  // Follows the hand, and otherwise closes the end and chest screens, until the hand shows that element.
  void FollowUntil(TutorialElement element) {
    for (int step = 0; step < 80; ++step) {
      ASSERT_TRUE(WaitUntil([] { return ShownGesture() || FindVisible("open_chest") || Reachable("result/continue"); },
                            kMatchPatience))
          << DescribeScene();
      if (FindVisible("open_chest")) {
        TapThroughChestScreen();
      } else if (Reachable("result/continue")) {
        Tap("result/continue");
        Wait(1);
      } else if (PointsAt(Tutorial::Element(element))) {
        return;
      } else {
        Follow();
      }
    }
    FAIL() << "The hand never showed element " << static_cast<int>(element);
  }

  static bool Reachable(std::string_view path) {
    const auto found = FindVisible(path);
    return found && PointReaching(*found);
  }
};

TEST_F(MainTutorialTest, TheFirstMatchOpensOneGateAtATimeAndCastsTheCardsItAsksFor) {
  AwaitHand(30);
  EXPECT_EQ(CurrentGates(), (Gates{true, false, false, false, false, false}));
  EXPECT_TRUE(Game::IsFrozen);
  for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
    EXPECT_TRUE(side->Hero->IsInvincible);
  }
  for (int cast = 0; cast < 4; ++cast) Follow(0.5f);
  std::multiset<CardType> cast;
  for (const Cell* cell : Game::GameField->PlayerSide->GetCellsWithCards()) cast.insert(cell->Card->Type());
  using enum CardType;
  EXPECT_EQ(cast, (std::multiset{WIND, WIND, POISON, LIGHTNING}));

  Wait(1);
  AwaitHand();
  // Each hint opens its own gate on top of what the steps before left open.
  EXPECT_EQ(CurrentGates(), (Gates{false, true, false, false, false, false})) << "at the merge";
  EXPECT_TRUE(Hand().IsSliding());
  Follow();
  EXPECT_TRUE(Tutorial::Steps.cardsMerged);

  AwaitHand();
  EXPECT_GE(Game::Player->Energy, 100) << "the power-up waits for 100 mana, whatever it costs";
  EXPECT_EQ(CurrentGates(), (Gates{false, false, true, false, false, false})) << "at the power-up";
  Follow();

  AwaitHand();
  EXPECT_GE(Game::GameField->PlayerSide->GetWave().UnitsAlive(), 2);
  EXPECT_EQ(CurrentGates(), (Gates{true, true, true, true, false, false})) << "at the hero's spell";
  Follow();

  AwaitHand();
  EXPECT_EQ(CurrentGates(), (Gates{true, true, true, true, true, false})) << "at the destroy";
  Follow();
  EXPECT_TRUE(Tutorial::Steps.cardDestroyed);

  EXPECT_EQ(CurrentGates(), (Gates{true, true, true, false, true, false})) << "in the final phase";
  EXPECT_TRUE(Tutorial::BuffEnemyUnits);
  EXPECT_FALSE(Game::IsFrozen);
  EXPECT_FALSE(Game::GameField->EnemySide->Hero->IsInvincible);
  EXPECT_TRUE(Game::GameField->PlayerSide->Hero->IsInvincible) << "the player's hero cannot fall until the end";
}

// The first lesson comes 16 s after the tutorial starts; the match's opening must be over by then, or its end would
// set the match running under the lesson.
TEST_F(MainTutorialTest, TheMatchHasOpenedBeforeTheFirstLessonWhichThenHoldsItStill) {
  EXPECT_TRUE(WaitUntil([] { return Game::GameStarted && Game::InputsEnabled && !Game::IsFrozen; }, 15.2f))
      << "the match is under way, inputs on, within 15.2 s";
  AwaitHand(30);
  EXPECT_GE(Game::Player->Energy, 10 + 20 + 30 + 40) << "mana for the four casts";
  Wait(5);
  EXPECT_TRUE(Game::IsFrozen) << "nothing lets the match run while the lesson waits for the casts";
  EXPECT_TRUE(Game::InputsEnabled);
  EXPECT_EQ(Game::Player->CastedCardsCount, 0);
}

TEST_F(MainTutorialTest, AFirstMatchLostEarlyStillLeadsOnAndSkipsTheRewardsThatNeedTheWin) {
  AwaitHand(30);
  Game::Loss();
  Wait(1);
  EXPECT_FALSE(ShownGesture()) << "the lessons end with the match";
  EXPECT_FALSE(Game::IsFrozen);

  FollowUntil(cardUpgradeBtn);
  EXPECT_TRUE(PlayerData::HasGotWelcomeGift) << "the gift comes all the same";
  Follow();
  FollowUntil(closeQuestsWindowBtn);
  EXPECT_FALSE(Tutorial::Steps.gotQuestReward) << "a lost match leaves the first-win quest to do";
  EXPECT_FALSE(ScrollingMenu::CanScroll) << "the menu shown again after the card's chest keeps the pages still";
  Follow();
  AwaitHand();
  EXPECT_TRUE(PointsAt(Tutorial::Element(eventsBtn)))
      << "without the win neither the first step of the path to glory nor the season's first level is reached";
  EXPECT_FALSE(Tutorial::Steps.openedPathToGlory);
  EXPECT_FALSE(Tutorial::Steps.openedSeasonPass);
}

// A new day deals the quests anew while the hand waits on the first win's reward, as the daily tab is tapped: the
// first win's quest goes with the old list, and the walk goes on to the window's close.
TEST_F(MainTutorialTest, TheQuestsDealtAnewUnderTheHandLeadOnToTheClose) {
  const auto onFirstWin = [] {
    const QuestPanel* panel = QuestsWindow::Instance ? QuestsWindow::Instance->GetFirstWinQuestRewardBtn() : nullptr;
    return panel && PointsAt(&panel->CollectBtn());
  };
  FollowUntil(questsBtn);
  for (int step = 0; step < 10 && !onFirstWin(); ++step) {
    AwaitHand();
    if (FindVisible("open_chest")) {
      TapThroughChestScreen();
    } else if (!onFirstWin()) {
      Follow();
    }
  }
  ASSERT_TRUE(onFirstWin()) << DescribeScene();
  MoveCalendar(TimeSpan::FromHours(30));
  Tap("quests/Quests_Daily_Key");  // The tab of the list shown, which looks at the day again.
  ASSERT_TRUE(WaitUntil([] { return !QuestsWindow::Instance->GetFirstWinQuestRewardBtn(); }, 5));
  EXPECT_TRUE(WaitUntil([] { return PointsAt(Tutorial::Element(closeQuestsWindowBtn)); }, 5)) << DescribeScene();
  EXPECT_FALSE(Tutorial::Steps.gotQuestReward);
}

// The quests window sets its gifts' buttons anew as it refreshes; the gift that the hand points at stays open to a tap.
TEST_F(MainTutorialTest, TheGiftThatTheHandPointsAtStaysOpenThroughTheWindowsRefresh) {
  FollowUntil(questsDailyRewardsBtn0);
  ASSERT_TRUE(WaitUntil([] { return PointsAt(Tutorial::Element(questsDailyRewardsBtn0)); }, 5)) << DescribeScene();
  for (QuestsDailyReward* gift : QuestsWindow::Instance->Gifts()) gift->DisableButton();
  Wait(0.6f);  // The step looks again twice a second.
  EXPECT_TRUE(Reachable("quests/gifts/gift_0/gift")) << DescribeScene();
  EXPECT_FALSE(Reachable("quests/gifts/gift_1/gift")) << "the others wait their turn";
}

// The emote picker, opened at the step that asks for the hero, covers the hero; the way home closes it by its button.
TEST_F(MainTutorialTest, TheWayHomeClosesTheEmotePickerThatCoversTheHero) {
  FollowUntil(hero);
  Tap("emote");
  Wait(0.5f);
  ASSERT_TRUE(FindVisible("emote_0"));
  ASSERT_FALSE(Reachable("player/hero")) << "the picker lies over the hero";
  GoHome(*this, kMatchPatience);
  EXPECT_TRUE(IsHome());
}

TEST_F(MainTutorialTest, AGiftTakenAlreadyCountsAsDoneAndTheWalkSkipsAMissingSeason) {
  FollowUntil(questsBtn);
  // As if the player had taken the card before the tutorial came to it.
  PlayerData::Quests->OnRewardTaken(2);
  SeasonPass::Controller::CurrentSeason = nullptr;
  FollowHand(*this, 1);
  Frames(2);
  for (const char* gift : {"gift_0/gift", "gift_1/gift", "gift_2/gift"}) {
    EXPECT_FALSE(Reachable(gift)) << "the window opens with its gifts locked: " << gift;
  }
  EXPECT_FALSE(dynamic_cast<CustomUIButton&>(*Tutorial::Element(weeklyQuestsTab)).IsInteractable)
      << "the weekly list would hide the gifts";
  Wait(1.5f);
  EXPECT_TRUE(PointsAt(Tutorial::Element(questsDailyRewardsBtn0)));
  EXPECT_FALSE(Reachable("gift_1/gift")) << "only the gift pointed at can be taken";
  Follow();
  EXPECT_TRUE(PointsAt(Tutorial::Element(questsDailyRewardsBtn1)));
  Follow();
  EXPECT_FALSE(FindVisible("open_chest")) << "the card was taken before";
  EXPECT_FALSE(PointsAt(Tutorial::Element(questsDailyRewardsBtn2)));

  FollowUntil(closeVipPassBtn);
  Follow();
  AwaitHand();
  EXPECT_TRUE(PointsAt(Tutorial::Element(eventsBtn))) << "no season: straight on to the events";

  FollowUntil(toBattleBtn);
  Follow();
  EXPECT_FALSE(Tutorial::IsActive);
  EXPECT_TRUE(Tutorial::AdditionalTutorialQueued);
  EXPECT_EQ(CurrentGates(), (Gates{true, true, true, true, true, true}));
  EXPECT_TRUE(ScrollingMenu::CanScroll);
  for (TutorialElement element : {shopTab, closeQuestsWindowBtn, closeChestWindowBtn, questsBtn}) {
    const auto* button = dynamic_cast<CustomUIButton*>(Tutorial::Element(element));
    ASSERT_NE(button, nullptr) << static_cast<int>(element);
    EXPECT_TRUE(button->IsInteractable) << "the end unlocks every listed button: " << static_cast<int>(element);
  }
}

// A season ends while the walk waits on the season pass (the clock moved on, say): the next season's progress starts
// over, its first reward is not reached, and the walk goes on without it, from the screen open or not yet opened.
class SeasonEndedInTheWalkTest : public MainTutorialTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(ScreenOpen, SeasonEndedInTheWalkTest, testing::Bool());

TEST_P(SeasonEndedInTheWalkTest, LeadsOnWithoutTheFirstReward) {
  const bool screenOpen = GetParam();
  FollowUntil(seasonPassBtn);
  if (screenOpen) {
    Follow();
    ASSERT_TRUE(WaitUntil([] { return PointsAt(SeasonPassScreen::Instance->GetFirstRewardButton()); }, 5))
        << DescribeScene();
  }
  const std::string seasonBefore = SeasonPass::Controller::CurrentSeason->Id;
  MoveCalendar(TimeSpan::FromDays(40));
  ASSERT_TRUE(WaitUntil([&] { return SeasonPass::Controller::CurrentSeason->Id != seasonBefore; }, 3));
  if (screenOpen) {
    EXPECT_TRUE(WaitUntil([] { return PointsAt(Tutorial::Element(closeSeasonPassBtn)); }, 5)) << DescribeScene();
    EXPECT_TRUE(Reachable("season_pass/close"));
    Follow();
  }
  EXPECT_TRUE(WaitUntil([] { return PointsAt(Tutorial::Element(eventsBtn)); }, 5)) << DescribeScene();
  EXPECT_FALSE(Tutorial::Steps.clickedSeasonPassReward);
  EXPECT_FALSE(Tutorial::IsTakingSeasonPassReward);
  EXPECT_FALSE(dynamic_cast<CustomUIButton&>(*Tutorial::Element(seasonPassBtn)).IsInteractable)
      << "the season pass is locked again for the rest of the walk";
}

class TutorialLocksTest : public GameTest {
 protected:
  TutorialLocksTest() : GameTest("past_tutorials") {}
};

TEST_F(TutorialLocksTest, ThePathToGlorysFinalChestOpensNoWindowDuringATutorial) {
  WaitForMenu(*this);
  ScreenManager::Instance->ShowPathToGloryScreen();
  Wait(1);
  Tutorial::IsActive = true;
  VIPPassScreen::Instance->FinalRewardClick();
  Wait(1);
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);

  Tutorial::IsActive = false;
  VIPPassScreen::Instance->FinalRewardClick();
  Wait(1);
  EXPECT_TRUE(PopupManager::AnyWindowIsActive) << "outside a tutorial it opens the chest's window";
}

}  // namespace
