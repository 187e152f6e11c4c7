/*
 * Drives the running menu through taps, drags and waits, then checks what the player would see
 * along with the stored player data. The shared fixture starts from a saved player and leaves the
 * menu open with no window over it, and the derived fixtures add gestures, used-up games, flying
 * icons and renaming. Most tests write directly into the static player data, ask the UI to redraw
 * where needed, and read the texts back by node path. Since the UI animates, a check made before
 * the matching wait would see a state halfway, and some tests do this on purpose.
 */
#include <climits>

#include "battle/game.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "menus/fight/the_fight_menu.h"
#include "menus/scrolling_menu.h"
#include "menus/top_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/rank/player_rank.h"
#include "shell/currency/coin_collect.h"
#include "shell/currency/currency_animation.h"
#include "shell/currency/currency_refill_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shop/player_purchases.h"
#include "shop/purchases_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Long enough for the strip to come to rest after a gesture, so page and position can be compared
// exactly.
constexpr float kSettleTime = 1.5f;

class MainMenuTest : public GameTest {
 protected:
  // A constructor cannot use the fatal ASSERT macros, so a menu that fails to appear within 30
  // seconds is recorded as a failure and the set-up goes on.
  MainMenuTest() : GameTest("veteran") {
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
  }

  // The pause lets a window opened or closed by the tap finish its animation before the next path
  // is looked up.
  void TapAndWait(std::string_view path) {
    Tap(path);
    Wait(0.6f);
  }
  static bool Shows(std::string_view path) { return FindVisible(path).has_value(); }
  static std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }
  // Takes the first text under the node; at() throws if there is none, so an empty node cannot
  // pass for an empty text.
  static std::string Text(std::string_view path) { return Texts(path).at(0); }
};

class PagerTest : public MainMenuTest {
 protected:
  // The usual start of a gesture, on the fight page and away from the bars.
  static constexpr Vec2 kMeadow{360, 660};

  // Queues one raw event and lets frames run so it is handled before the next one. This allows a
  // test to look at the strip while the finger is still down, which Swipe cannot do.
  void Send(InputEvent::Kind kind, Vec2 position) {
    Input::Instance->Queue({.kind = kind, .position = position});
    Frames();
  }
  // A negative distance drags to the left and so leads to a higher page number.
  void Swipe(float distance, Vec2 from = kMeadow) {
    Drag(from, from + Vec2(distance, 0));
    Wait(kSettleTime);
  }
  static int Page() { return ScrollingMenu::Instance->CurrentPage(); }
  // Left edge of the fight page: 0 when it is in front, and 720 less for each page further on, so
  // -720 on the next one.
  static float FightPageX() { return TheFightMenu::Instance->CanvasRect().min.x; }
};

TEST_F(PagerTest, ASwipeBeyondTwiceTheDeadZoneFlipsOnePageAndStopsAtTheEnds) {
  // The cases run in sequence, each from the page the last one left. A drag of exactly 150 stays
  // put and 151 flips, in both directions; 350 still flips just one page, and repeating it on page
  // 4, the last, changes nothing.
  const std::pair<float, int> swipes[] = {{-150, 2}, {-151, 3}, {-350, 4}, {-350, 4}, {150, 4}, {151, 3}};
  for (const auto& [distance, page] : swipes) {
    Swipe(distance);
    EXPECT_EQ(Page(), page) << distance;
    EXPECT_EQ(FightPageX(), 720 * (ScrollingMenu::kFight - page)) << distance;
    // A guest who reaches the events page is asked to sign in, which holds the pager until it is closed.
    PopupManager::Instance->CloseAllWindows();
    Wait(kSettleTime);
  }
  EXPECT_TRUE(Shows("runes_page"));
  // A page that is out of view is also fully transparent.
  EXPECT_EQ(TheFightMenu::Instance->opacity, 0);
}

TEST_F(PagerTest, TheStripFollowsFromTheDeadZoneOnUnlessThePressWentUpOrDownFirst) {
  Send(InputEvent::Kind::Press, kMeadow);
  Send(InputEvent::Kind::Move, kMeadow + Vec2(75, 0));
  EXPECT_FALSE(AdvancedScrollRect::DeadzonePassed);
  // The strip moves by what exceeds the dead zone of 75, not by the whole drag: 115 - 75 = 40. It
  // therefore starts without a jump.
  Send(InputEvent::Kind::Move, kMeadow + Vec2(115, 0));
  EXPECT_TRUE(AdvancedScrollRect::DeadzonePassed);
  EXPECT_FLOAT_EQ(FightPageX(), 40);
  EXPECT_TRUE(Shows("cards_page"));
  // At 115 the drag is short of the 150 needed to flip, so the strip slides back and the next
  // press starts from 0.
  Send(InputEvent::Kind::Release, kMeadow + Vec2(115, 0));
  Wait(kSettleTime);

  Send(InputEvent::Kind::Press, kMeadow);
  // Both distances exceed 75, but the vertical 90 is larger than the horizontal 80, so the press
  // is not a page swipe. Moving on to 300 sideways does not win it back.
  Send(InputEvent::Kind::Move, kMeadow + Vec2(80, -90));
  Send(InputEvent::Kind::Move, kMeadow + Vec2(300, -90));
  EXPECT_EQ(FightPageX(), 0);
  Send(InputEvent::Kind::Release, kMeadow + Vec2(300, -90));
  EXPECT_EQ(Page(), ScrollingMenu::kFight);
}

TEST_F(PagerTest, ASwipeClicksNothingAndNoneBeginsOnABarUnderAWindowOrWhileForbidden) {
  // Starts on a button and passes the dead zone, so the release must not count as a click; at 100
  // it is too short to flip the page.
  Swipe(100, PointToPress("pvp"));
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);

  // Each of the three swipes from here on is long enough to flip a page, so the single check at
  // the end covers the bar, the ban and the open window.
  Swipe(-300, {360, 1240});
  ScrollingMenu::SetScrollingState(false);
  Swipe(-300);
  // Paging is allowed again so that only the window can stop the next swipe.
  ScrollingMenu::SetScrollingState(true);
  TapAndWait("profile_strip");
  Swipe(-300);
  EXPECT_EQ(Page(), ScrollingMenu::kFight);
}

TEST_F(PagerTest, ATapThatInterruptsASlideAndForbidsPagingDoesNotStrandTheStrip) {
  ScrollingMenu::Instance->OpenRunesMenu();
  // A few frames leave the slide to the runes unfinished when the press lands on it.
  Frames(3);
  Send(InputEvent::Kind::Press, kMeadow);
  ScrollingMenu::SetScrollingState(false);
  Wait(kSettleTime);
  // With paging forbidden and no release sent, the slide must still finish at 720 * (2 - 3) = -720
  // instead of stopping between pages.
  EXPECT_EQ(FightPageX(), -720);
}

TEST_F(PagerTest, ButtonsOpenTheirPagesAndReportToTheTutorial) {
  TapAndWait("plus_coins");
  EXPECT_EQ(Page(), ScrollingMenu::kShop);

  TutorialController::IsActive = true;
  // A reference, so the checks below see the flags as each tap sets them.
  const TutorialSteps& steps = TutorialController::Steps;
  Tap("tab_runes");
  Tap("tab_events");
  Tap("tab_fight");
  EXPECT_TRUE(steps.runesMenuOpened && steps.openedEvents && steps.pressedTheFight);
  EXPECT_FALSE(steps.closedEvents);
  // The same tab reports the events as closed only when the tutorial regards the player as being
  // in them.
  TutorialController::IsInEvents = true;
  Tap("tab_fight");
  EXPECT_TRUE(steps.closedEvents);
}

class FightPageTest : public MainMenuTest {
 protected:
  static void UseUpPveGames() {
    while (PlayerData::Timings->PVEGamesAvailable > 0) PlayerData::Timings->OnPVEGameStarted();
    // The loop changes only the data, so the buttons have to be redrawn before their texts are
    // read.
    UIController::Instance->UpdateGameModeButtons();
  }
};

TEST_F(FightPageTest, ARefillCostsItsPriceAndItsWindowClosesEitherWay) {
  const int cost = PlayerData::InitDataValues.PVERestoreCost;
  UseUpPveGames();
  EXPECT_THAT(Text("pve/limit"), testing::StartsWith("0/"));

  // One crystal short: the window closes, no game is restored and another window reports the
  // shortage. With the exact price the balance ends at 0 and the games are full.
  PlayerData::Crystals = cost - 1;
  TapAndWait("pve");
  EXPECT_THAT(Text("restore_games/message"), HasSubstr(fmt::format(" {} ", cost)));
  TapAndWait("restore_games/buy");
  EXPECT_FALSE(Shows("restore_games"));
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, 0);
  TapAndWait("not_enough_crystals/close");

  PlayerData::Crystals = cost;
  TapAndWait("pve");
  TapAndWait("restore_games/buy");
  EXPECT_EQ(Text("crystals"), "0");
  EXPECT_EQ(Text("pve/limit"), fmt::format("{0}/{0}", PlayerData::Timings->MaxPVEGamesCount));
  EXPECT_FALSE(Shows("pve/timer"));
}

TEST_F(FightPageTest, ARedrawShowsTheTimeLeftNowAndTheCountdownsEndBringsTheGamesBack) {
  PlayerData::InitDataValues.PVERestoreCooldown = 100;
  UseUpPveGames();
  // Of the 100 seconds 60 have passed, so a redraw must work out 40 from the clock.
  MoveCalendar(TimeSpan::FromSeconds(60));
  UIController::Instance->UpdateTheFightMenu();
  EXPECT_EQ(Text("pve/timer"), "00:00:40");

  Away(500);
  // The absence outlasts the 40 seconds left, yet the countdown shows one last second, not a
  // negative time, and the games return when it runs out.
  EXPECT_EQ(Text("pve/timer"), "00:00:01");
  Wait(kSettleTime);
  EXPECT_EQ(Text("pve/limit"), fmt::format("{0}/{0}", PlayerData::Timings->MaxPVEGamesCount));
}

TEST_F(FightPageTest, TheSideButtonHidesBehindABonusButReturnsToOfferAGame) {
  PlayerData::Stats->PVEMatchBonusActive = true;
  UIController::Instance->UpdateGameModeButtons();
  EXPECT_FALSE(Shows("pve/bonus"));
  EXPECT_TRUE(Shows("rogue/bonus"));
  // With no games left, the button is needed again to offer one, even though the bonus is still
  // active.
  UseUpPveGames();
  EXPECT_THAT(Texts("pve/bonus"), Contains("+1"));
}

TEST_F(FightPageTest, FriendlyChestsCountOnTheirButtonAndOnThePagesBadge) {
  // A hidden badge counts as 0, so the comparison also works when nothing else was waiting on the
  // page.
  const auto badge = [] { return Shows("tab_fight/badge") ? std::stoi(Text("tab_fight/badge")) : 0; };
  OpenChestManager::AdditionalData._friendlyChestCost = 100;
  // Spends all the points, so the 250 added later are the whole balance.
  PlayerData::SpendFriendshipPoints(PlayerData::FriendshipPoints);
  const int before = badge();
  TapAndWait("friendly_chest");
  TapAndWait("message/ok");

  PlayerData::PlusFriendshipPoints(250);
  EXPECT_EQ(Text("friendly_chest/progress"), "250/100");
  EXPECT_EQ(Text("friendly_chest/badge"), "2");
  // 250 points at 100 each make 2 chests, the other 50 being too few for a third. The page's badge
  // may count other things as well, so only its rise is checked.
  EXPECT_EQ(badge(), before + 2);
}

TEST_F(FightPageTest, OnePromotionShowsAtATimeWithItsCountdown) {
  // Redraws and then lists the visible nodes in a fixed order, so ElementsAre also fails on any of
  // the four that should be hidden.
  const auto shown = [] {
    UIController::Instance->UpdatePromoButtons(true);
    std::vector<std::string> names;
    for (const char* name : {"special_offer", "no_ads_offer", "donate_offer", "promo_timer"}) {
      if (Shows(name)) names.emplace_back(name);
    }
    return names;
  };
  PlayerData::Timings->IsSpecialPromoEnabled = true;
  PlayerData::Timings->SpecialPromoDisableDate = DateTime::Now().AddMinutes(1);
  EXPECT_THAT(shown(), ElementsAre("special_offer", "promo_timer"));
  // The countdown reads five seconds more than the minute that was set.
  EXPECT_EQ(Text("promo_timer"), "00:01:05");
  PlayerData::Timings->IsSpecialPromoEnabled = false;
  EXPECT_THAT(shown(), ElementsAre("no_ads_offer"));

  // The product ids are read through the manager's instance, so one is attached if the scene has
  // none.
  if (!PurchasesManager::Instance) Scene::Instance->Root().Attach<PurchasesManager>();
  const IAPProductsData& products = PurchasesManager::Instance->IAPData;
  PlayerData::InitDataValues.PromosRotationInterval = 3600;
  PlayerData::Purchases->RotationList = {products.ThreeDayPromoId, products.DonateOfferPromoId};
  PlayerPurchases::RotationEnabled = true;
  // An index into RotationList, where 1 is the second entry, the donation offer.
  PlayerPurchases::RotationId = 1;
  PlayerPurchases::LastRefreshDate = DateTime::Now().AddMinutes(-10);
  EXPECT_THAT(shown(), ElementsAre("donate_offer", "promo_timer"));
  // Ten of the interval's 60 minutes have passed, which leaves 50; the text shows one second more.
  EXPECT_EQ(Text("promo_timer"), "00:50:01");
}

TEST_F(FightPageTest, TheSearchCyclesItsAdviceCanBeCancelledAndOtherwiseStartsItsMode) {
  TapAndWait("pvp");
  const std::string first = Text("advice");
  int taps = 0;
  // Taps until the first advice returns, with 20 as the limit so a cycle that never closes cannot
  // hang the test. A count of 1 would mean that the text did not change; five different texts
  // would give 5.
  do {
    Tap("next_advice");
  } while (++taps < 20 && Text("advice") != first);
  EXPECT_TRUE(taps > 1 && taps < 20) << taps;
  TapAndWait("matchmaking/cancel");
  // Time enough for a search that survived its cancelling to start a match and be noticed.
  Wait(10);
  EXPECT_FALSE(Game::GameStarted);

  Tap("rogue");
  ASSERT_TRUE(WaitUntil([] { return Game::GameStarted; }, 20));
  EXPECT_TRUE(Game::IsRogueLikeMode());
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
  EXPECT_FALSE(ScrollingMenu::CanScroll);
}

class CurrencyTest : public MainMenuTest {
 protected:
  static CurrencyRefillAnimation& Icons(FlyingReward reward) {
    return Scene::Instance->Root().FindInChildren<CurrencyRefillController>()->AnimationOf(reward);
  }
  // Icons are kept and used again, so those in flight are the pool's total less the idle ones.
  static int InTheAir(const FlyingIcons& icons) { return icons.IconCount() - icons.IdleCount(); }
};

TEST_F(CurrencyTest, ACounterRisesInTwentyStepsWithoutOverflowAndFallsAtOnce) {
  CurrencyAnimation& counter = TopMenu::Instance->_coins;
  // A rise is split into twentieths, rounded down but at least 1: 500 / 20 = 25, and 5 / 20
  // becomes 1. From INT_MAX - 41 the step is 2, so after twenty steps the counter stands at
  // INT_MAX - 1, where one more full step would overflow. A fall shows its end value at once.
  const std::tuple<int, int, int> cases[] = {
      {1000, 1500, 1025}, {1000, 1005, 1001}, {500, 300, 300}, {INT_MAX - 41, INT_MAX, INT_MAX - 39}};
  for (const auto& [from, to, firstStep] : cases) {
    counter.SetValue(from);
    counter.PlayAnimation(to);
    // Read without a wait, as the first step is shown as soon as the animation starts.
    EXPECT_EQ(counter.Text(), std::to_string(firstStep));
    Wait(1);
    EXPECT_EQ(counter.Text(), std::to_string(to));
  }

  counter.SetValue(0);
  counter.PlayAnimation(1000);
  // Setting a value must stop the running animation, which would otherwise carry the text on to
  // 1000.
  counter.SetValue(7);
  Wait(1);
  EXPECT_EQ(counter.Text(), "7");

  // A counter that is not on show skips the steps and takes the final value.
  ScreenManager::Instance->HideAllScreens();
  counter.PlayAnimation(1000);
  EXPECT_EQ(counter.Text(), "1000");
}

TEST_F(CurrencyTest, ACounterWaitsForItsFirstIconAndOverlappingBurstsGrowThePool) {
  const std::string before = Text("coins");
  PlayerData::PlusCoins(1, ScreenManager::CenterOfScreen);
  PlayerData::PlusCoins(12000, ScreenManager::CenterOfScreen);
  EXPECT_EQ(InTheAir(Icons(FlyingReward::Coins)), 20);
  EXPECT_EQ(InTheAir(Icons(FlyingReward::Crystals)), 0);
  Wait(0.8f);
  // No icon has landed yet, so the text must not have moved.
  EXPECT_EQ(Text("coins"), before);
  Wait(2);
  EXPECT_EQ(Text("coins"), std::to_string(PlayerData::Coins));
  // All 20 icons are back in the pool, kept for the next burst.
  EXPECT_EQ(Icons(FlyingReward::Coins).IdleCount(), 20);
}

TEST_F(CurrencyTest, CountedBurstsAreCappedAndCallBackOnceUnlessEmpty) {
  CurrencyRefillAnimation& stars = Icons(FlyingReward::Stars);
  for (const auto& [amount, icons] : {std::pair(0, 0), {3, 3}, {25, 10}}) {
    int arrivals = 0;
    stars.PlayAnimation({}, amount, [&] { ++arrivals; });
    EXPECT_EQ(InTheAir(stars), icons);
    // Lets the burst land before the next count, and before arrivals, which the callback holds by
    // reference, goes out of scope.
    Wait(2);
    EXPECT_EQ(arrivals, amount > 0 ? 1 : 0);
  }

  const Crafting::Rune rune;
  UIController::Instance->PlayRunesAnimation({{&rune, 5}}, false);
  UIController::Instance->PlayRunesAnimation({{&rune, 7}, {&rune, -2}, {&rune, 8}}, true);
  EXPECT_EQ(InTheAir(Icons(FlyingReward::Runes)), 11);

  auto& pickups = TopMenu::Instance->Add<AmeCollect>(Vec2(), 4);
  pickups.AddCoins({}, 10);
  // This pool was made with 4 icons and does not grow, so 10 coins fly as 4.
  EXPECT_EQ(InTheAir(pickups), 4);
}

TEST_F(CurrencyTest, AScreensOwnCounterIsFollowedAndFlownToWhileItShows) {
  // Sends one blank and returns the place where the last icon came to rest.
  const auto landing = [&] {
    UIController::Instance->PlayPlusBlanksAnimation(1, {});
    Wait(2.5f);
    const auto icons = Icons(FlyingReward::Blanks).Children();
    return icons.back()->CanvasPosition();
  };
  auto& counter = TheFightMenu::Instance->Add<CurrencyAnimation>(At::Box(100, 100, 80, 40));
  UIController::Instance->AddBlanksCounter(counter);
  UIController::Instance->AddFlyTarget(FlyingReward::Blanks, counter);
  PlayerData::Crafting->Blanks = 9;
  EXPECT_LT(glm::distance(landing(), counter.CanvasPosition()), 1);
  // The animation adds nothing to the data: the counter follows the stored 9, not 9 + 1.
  EXPECT_EQ(counter.Text(), "9");

  counter.Destroy();
  // Once the screen's counter is gone, the blanks fly to the runes tab again.
  EXPECT_TRUE(RequireVisible("tab_runes").rect.Contains(landing()));
}

class ProfileTest : public MainMenuTest {
 protected:
  void Rename(std::string_view name) {
    Tap("name_input");
    // Moves the caret behind the old name so the backspaces clear it; otherwise the new text would
    // be added to what is left.
    Press(Key::End);
    for (int i = 0; i < 16; ++i) Press(Key::Backspace);
    Type(name);
    TapAndWait("change_name/confirm");
  }
};

TEST_F(ProfileTest, ANameIsTrimmedCountedInCharactersPaidForAndNeverMarkup) {
  PlayerData::Crystals = 99;
  TapAndWait("profile_strip");
  TapAndWait("rename");
  TapAndWait("not_enough_crystals/close");
  PlayerData::Crystals = 100;
  TapAndWait("rename");

  // Trimming also removes the wide space, leaving two characters, which is too short. They take
  // six bytes in UTF-8, so a length in bytes would mislead here.
  Rename(" 勇者\u3000");
  EXPECT_TRUE(Shows("change_name"));
  Rename("  <b>Bo</b> ");
  EXPECT_EQ(PlayerData::Name, "<b>Bo</b>");
  EXPECT_EQ(PlayerData::Crystals, 0);
  EXPECT_EQ(Text("player_name"), "<b>Bo</b>");
  // The tags are part of the name and must be drawn as plain text.
  EXPECT_FALSE(RequireVisible("player_name").node->Find<Label>()->Style().hasMarkup);

  // Opened directly, since the rename button refuses a player with no crystals. Confirming has to
  // check the price again, and it closes the window without changing the name.
  PopupManager::Instance->ShowNameChangeWindow();
  Wait(0.6f);
  Rename("Too poor");
  EXPECT_FALSE(Shows("change_name"));
  EXPECT_EQ(PlayerData::Name, "<b>Bo</b>");
}

TEST_F(ProfileTest, TheWinRateIsExactAndItsResetIsPaidOnlyWhenThereIsOne) {
  PlayerStats& stats = *PlayerData::Stats;
  stats.PVPPlayed = 100;
  stats.PVPWon = 53;
  stats.PVPLost = 47;
  // The counts were written straight into the fields, so the rate has to be worked out again.
  stats.CalculateWinRate();
  PlayerData::Crystals = 120;
  TapAndWait("profile_strip");
  EXPECT_EQ(Text("win_rate"), "53%");

  TapAndWait("clear_win_rate");
  TapAndWait("clear_win_rate");
  EXPECT_EQ(Text("win_rate"), "0%");
  // Two taps but one payment: 120 - 50 = 70. A second charge would leave 20.
  EXPECT_EQ(PlayerData::Crystals, 70);
}

TEST_F(ProfileTest, TheTrackCentresTheRankAndFillsUpToTheRating) {
  PlayerRank& rank = *PlayerData::Rank;
  // AddPoints takes a difference, so the present points are subtracted to land midway between
  // ranks 8 and 9. With thresholds of, say, 800 and 900 and 300 points held, it adds 550.
  rank.AddPoints((PlayerRank::GetLevelPoints(8) + PlayerRank::GetLevelPoints(9)) / 2 - rank.Points);
  TapAndWait("profile_strip");
  const Rect marker = RequireVisible("rank_8").rect;
  EXPECT_NEAR(marker.Center().x, RequireVisible("rank_track").rect.Center().x, 1);
  // Halfway to the next rank, the fill ends at the right edge of the marker for rank 8, within a
  // pixel for rounding.
  EXPECT_NEAR(RequireVisible("rank_track/fill").rect.max.x, marker.max.x, 1);
}

}  // namespace
