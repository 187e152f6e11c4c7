/*
 * Keeps one screen in view by fading the old one out and the new one in. The Show methods create a
 * screen's content if needed, then hand its group to SwitchTo, whose routine makes it current once
 * it has faded in. A match fades the whole layer of screens instead, so the screen that was
 * current is still there on return. Opening the menu also picks a follow-up, such as a reward, the
 * changelog or a pending offer.
 */
#include "shell/screen_manager.h"

#include "battle/game.h"
#include "battle/ui/in_game_ui_controller.h"
#include "core/reset_each_run.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "gamedata/player_data.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "liveops/events/ui/event_screen.h"
#include "liveops/events/ui/events_menu.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/ui/open_chest_screen.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "progression/passes/ui/vip_pass_screen.h"
#include "progression/upgrade/ui/card_upgrade_screen.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "services/push_notifications_manager.h"
#include "shell/popup_manager.h"
#include "shell/startup/loading_view.h"
#include "shell/startup/sign_in_screen.h"
#include "shell/ui_controller.h"

namespace {

constexpr float kTransitionTime = 0.6f;
constexpr float kMatchStartDelay = 0.8f;
constexpr float kRatePromptDelay = 0.65f;
constexpr float kAfterRatePromptDelay = 0.2f;
// A purchase's rewards are in the air for less than this; past it a window waits for them no longer.
constexpr float kLongestFlight = 3;
constexpr float kFlightPoll = 0.1f;

const ResetEachRun reset(ScreenManager::DonateOfferPromoEnabled);

// Both backdrops go in before the screens, so they lie beneath them. Only the title backdrop is
// returned, because it alone is switched on and off later; the page under it stays and stops
// pointer input from falling through.
Widget& AddBackdrops(PanelGroup& mainScreen) {
  mainScreen.Add<Image>(At::Fill(), "ui/page").blocksPointer = true;
  return mainScreen.Add<TitleBackdrop>(At::Fill());
}

}  // namespace

// The initialisers rely on the order of the members: mainScreen_ is declared before loadingBG_,
// which is built inside it.
ScreenManager::ScreenManager() : mainScreen_(Add<PanelGroup>()), loadingBG_(AddBackdrops(mainScreen_)) {
  // A screen's enum value is its index in screens_. A new value must also be in the described
  // list, or its slot stays null and HideAllScreens dereferences it; the array's size is taken
  // from equality, which therefore has to stay last.
  for (const Enumerator& screen : EnumeratorsOf(Screen())) {
    screens_[screen.value] = &mainScreen_.Add<PanelGroup>(At::Fill().Named(std::string(screen.name)));
  }
  HideAllScreens();
  ShowLoadingScreen();
}

void ScreenManager::HideAllScreens() {
  for (PanelGroup* screen : screens_) screen->SetShown(false);
}

// Sets the current screen directly, without a fade, so that the first SwitchTo has something to
// fade out.
void ScreenManager::ShowLoadingScreen() {
  ContentOf<LoadingView>(Screen::loading);
  currentScreen_ = &GroupOf(Screen::loading);
  currentScreen_->SetShown(true);
  loadingBG_.SetActive(true);
}

void ScreenManager::ShowAuthentificationScreen() {
  ContentOf<SignInScreen>(Screen::sign_in);
  // The title backdrop is left on, so sign-in appears over the same background as loading.
  SwitchTo(&GroupOf(Screen::sign_in));
}

void ScreenManager::ShowTutorialScreen() {
  loadingBG_.SetActive(false);
  // With no screen to go to, the current one fades out but remains currentScreen_, since
  // Transition records only a target that is not null.
  SwitchTo(nullptr);
  TutorialController::StartTutorial();
}

void ScreenManager::ShowScrollMenu() {
  loadingBG_.SetActive(false);
  SwitchTo(&GroupOf(Screen::menu));
  // A tutorial keeps the pages where its steps need them; it lets them go when it ends.
  ScrollingMenu::SetScrollingState(!TutorialController::IsActive);
  // Must run before the flag below is cleared, as it reads it. The flag goes whichever follow-up
  // was chosen, so a greeting that lost to a tutorial or a reward is not made up for later.
  ChooseFollowUp();
  initMainScreenOpen_ = false;
}

void ScreenManager::ShowOpenChestScreen() {
  ContentOf<OpenChestScreen>(Screen::open_chest).SetActive(true);
  OpenOverMenu(Screen::open_chest);
}

void ScreenManager::ShowPathToGloryScreen() {
  ContentOf<VIPPassScreen>(Screen::path_to_glory).ShowScreen();
  OpenOverMenu(Screen::path_to_glory);
}

void ScreenManager::ShowCardUpgradeScreen() {
  ContentOf<CardUpgradeScreen>(Screen::card_upgrade).SetActive(true);
  OpenOverMenu(Screen::card_upgrade);
}

void ScreenManager::ShowEventScreen() {
  ContentOf<EventScreen>(Screen::event);
  OpenOverMenu(Screen::event);
}

void ScreenManager::ShowSeasonPassScreen() {
  ContentOf<SeasonPassScreen>(Screen::season_pass).OnScreenOpened();
  OpenOverMenu(Screen::season_pass);
}

void ScreenManager::ShowEqualityEventScreen() {
  ContentOf<EqualityEventScreen>(Screen::equality);
  OpenOverMenu(Screen::equality);
}

void ScreenManager::OpenShop() {
  ShowScrollMenu();
  ScrollingMenu::Instance->OpenShopMenu();
}

// One match at a time: a start asked for while another match begins or runs would lay its field over that one's.
void ScreenManager::StartGame(GameModeType gameMode) {
  // The handle covers the delay before Game::StartGame, and GameStarted the match itself.
  if (BackendController::Banned || matchStart_.IsRunning() || Game::GameStarted) return;
  Game::SetGameMode(gameMode);
  matchStart_ = Start(StartGameAnimation());
}

void ScreenManager::ShowResult() {
  InGameUIController::Instance->HidePauseMenu();
  InGameUIController::Instance->CloseSurrenderWindow();
  Start(GameEndAnimation());
}

void ScreenManager::ShowDonateOffer(bool instant) {
  if (!PlayerData::ShowDonateOffer()) return;
  // Unless the offer is instant, the flag stays set until ChooseFollowUp reaches its last branch;
  // an instant one clears it again at once.
  DonateOfferPromoEnabled = true;
  if (instant) ShowDonateOfferPromo();
}

void ScreenManager::ShowDonateOfferPromo() {
  DonateOfferPromoEnabled = false;
  donateOffer_ = Start(DonateOfferAfterFlights());
}

// The coins of the purchase before it would fly over the window's title and its chests.
Routine ScreenManager::DonateOfferAfterFlights() {
  const auto landed = [] { return UIController::Instance == nullptr || !UIController::Instance->RewardsInFlight(); };
  // The landing test comes before each pause, so with nothing in flight the window opens without
  // delay. Otherwise it is repeated every 0.1 s, about thirty times at most.
  for (float waited = 0; !landed() && waited < kLongestFlight; waited += kFlightPoll) co_await Seconds(kFlightPoll);
  PopupManager::Instance->ShowDonateOfferPromoWindow();
}

void ScreenManager::QuitTheGame() { Engine::Instance->Quit(); }

// Each fade gets half the time: 0.6 s means 0.3 s out, then 0.3 s in. A null side is skipped along
// with its half, and equal sides do not fade at all. The current screen is set before the signal
// is raised, so listeners that call IsCurrent see the new one.
Routine ScreenManager::Transition(PanelGroup* from, PanelGroup* to, float time, SetCurrent setCurrent) {
  if (from && from != to) co_await from->FadeTo(false, time / 2);
  if (to && from != to) co_await to->FadeTo(true, time / 2);
  if (to && setCurrent == SetCurrent::Yes) currentScreen_ = to;
  OnTransitionCompleted.Raise(from, to);
}

// Only the screen asked for last becomes current: a switch that is under way gives way to the new one.
void ScreenManager::SwitchTo(PanelGroup* screen) {
  // Asking again for the screen already on its way must not restart its fade.
  if (switch_.IsRunning() && screen == wantedScreen_) return;
  wantedScreen_ = screen;
  Restart(switch_, Switch(screen));
}

Routine ScreenManager::Switch(PanelGroup* screen) {
  for (PanelGroup* other : screens_) {
    // Clears away what an interrupted switch left half shown. If menu to event is cut short by
    // season_pass while event fades in, menu is still current: event is hidden at once, and menu
    // remains the one to fade out.
    if (other != screen && other != currentScreen_) other->SetShown(false);
  }
  // The current screen itself may be part of the way out.
  if (screen && screen == currentScreen_) co_await screen->FadeTo(true, kTransitionTime / 2);
  co_await Transition(currentScreen_, screen, kTransitionTime, SetCurrent::Yes);
}

void ScreenManager::OpenOverMenu(Screen screen) {
  loadingBG_.SetActive(false);
  // Scrolling stays off until ShowScrollMenu turns it on again.
  ScrollingMenu::SetScrollingState(false);
  SwitchTo(&GroupOf(screen));
}

// The order is the priority, and the first match ends the search. A pending donate offer keeps its
// flag when something else wins, and so waits for another opening.
void ScreenManager::ChooseFollowUp() {
  if (TutorialController::IsActive) return TutorialController::OnMenuOpened();
  if (InGameRewardsController::SuggestingRewards()) return InGameRewardsController::SuggestOpenReward();
  if (EventsMenu::IsGettingRewards()) return EventsMenu::SuggestOpenReward();
  if (GameVersionChecker::ShowChangelog) {
    // To a player who has just had the tutorial, nothing is news.
    if (TutorialController::WasActive) return GameVersionChecker::OnChangelogShown();
    return PopupManager::Instance->ShowChangeLogWindow();
  }
  // Returns even when there turns out to be nothing to greet with, so a pending offer is not shown
  // on the first opening.
  if (initMainScreenOpen_) return GreetOnFirstOpening();
  if (DonateOfferPromoEnabled) ShowDonateOfferPromo();
}

void ScreenManager::GreetOnFirstOpening() {
  if (PushNotificationsManager::OpenedFromCraftNotify) {
    ScrollingMenu::Instance->OpenRunesMenu();
  } else if (PushNotificationsManager::OpenedFromEventsNotify) {
    ScrollingMenu::Instance->OpenEventsMenu();
  }
  // Independent of the page chosen above: the daily rewards window can open over the runes or
  // events page.
  if (DailyRewards::DailyRewardsManager::CanTakeSomething()) PopupManager::Instance->ShowDailyRewardsWindow();
}

Routine ScreenManager::StartGameAnimation() {
  Game::ChooseField();
  // Started, not awaited, so the delay below runs alongside the fade: the match begins 0.8 s after
  // the request, with the menu gone after 0.3 s.
  Start(Transition(&mainScreen_, nullptr, kTransitionTime, SetCurrent::No));
  co_await Seconds(kMatchStartDelay);
  Game::StartGame();
}

Routine ScreenManager::GameEndAnimation() {
  // SetCurrent::No matters here, because mainScreen_ is the layer around the screens and must not
  // replace the current screen. Counted from this line, the layer is back after 0.3 s, the rating
  // check comes at 0.65 s and the game's timeout at 0.85 s.
  Start(Transition(nullptr, &mainScreen_, kTransitionTime, SetCurrent::No));
  co_await Seconds(kRatePromptDelay);
  PlayerData::CheckRateAppWindow();
  co_await Seconds(kAfterRatePromptDelay);
  Game::OnGameEndTimeout();
}
