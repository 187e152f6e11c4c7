/*
 * Imitates a search by waiting for a random time behind a window and then starting the game. The
 * wait is a routine kept in search_, so a new request or the window's cancel callback can stop it
 * before the game starts.
 */
#include "battle/match_making.h"

#include "core/random.h"
#include "menus/tutorial/tutorial_controller.h"
#include "services/network_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"

namespace {

constexpr float kShortestSearch = 2.5f;
constexpr float kLongestSearch = 10;
// With nobody to find, a long search would not be believed.
constexpr float kSoloMaxDelay = 3;

}  // namespace

void MatchMaking::FindTheGame(GameModeType gameMode) {
  // Without a connection nothing else changes, and a search already running goes on.
  if (!NetworkController::IsConnected()) return PopupManager::Instance->ShowNoInternetWindow();
  gameMode_ = gameMode;
  const bool isSolo = gameMode == GameModeType::ROGUE_LIKE || gameMode == GameModeType::EQUALITY;
  CancelSearch();
  search_ = Start(Search(isSolo ? kSoloMaxDelay : static_cast<float>(maxDelay)));
}

void MatchMaking::CancelSearch() {
  search_.Stop();
  if (gameMode_ == GameModeType::ROGUE_LIKE) TutorialController::CancelledOrFinishedSoloGame();
  if (gameMode_ == GameModeType::PVE) TutorialController::CancelledOrFinishedPVEGame();
}

Routine MatchMaking::Search(float maxTime) {
  // The cap wins over the draw: with a limit of 4 seconds, a draw of 7 waits 4 and a draw of 3
  // waits 3.
  const float wait = std::min(Random::Rules().Range(kShortestSearch, kLongestSearch), maxTime);
  PopupManager::Instance->ShowMatchMakingWindow(gameMode_, WhileAlive([this] { CancelSearch(); }));
  co_await Seconds(wait);
  PopupManager::Instance->HideMatchMakingWindow();
  ScreenManager::Instance->StartGame(gameMode_);
}
