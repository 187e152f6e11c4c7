/*
 * Probes the connection in an endless loop: each result is compared with the last, then the same
 * routine waits and probes again. A lost connection starts a wait that ends in the message, and
 * confirming that starts a second wait, which ends a running match. Both waits look at the shared
 * flag only when they run out.
 */
#include "services/network_controller.h"

#include "battle/game.h"
#include "gamedata/player_data.h"
#include "platform/connectivity.h"
#include "platform/platform.h"
#include "shell/popup_manager.h"

void NetworkController::Probe() {
  Platform::Instance->connectivity.Probe({*this, [this](bool isConnected) { Start(OnProbed(isConnected)); }});
}

Routine NetworkController::OnProbed(bool isConnected) {
  // Only a change starts or stops the wait, so a further failed probe does not begin the grace
  // period anew.
  const bool wasConnected = std::exchange(isConnected_, isConnected);
  if (wasConnected && !isConnected) StartDisconnectionTimeout();
  if (!wasConnected && isConnected) ResetTimeout();
  co_await Seconds(checkTimeout);
  Probe();
}

void NetworkController::StartDisconnectionTimeout() {
  const PlayerDataValues& values = PlayerData::InitDataValues;
  const int grace = Game::GameStarted ? values.DisconnectionTimeoutInGame : values.DisconnectionTimeoutInMenu;
  Restart(timeouter, IfStillOfflineAfter(grace, &NetworkController::OnDisconnectTimeout));
}

void NetworkController::OnDisconnectTimeout() {
  PopupManager::Instance->ShowNoInternetWindow([this] { StartReconnectionTimeout(); });
}

void NetworkController::StartReconnectionTimeout() {
  const int deadline = PlayerData::InitDataValues.ReconnectDeadline;
  Restart(reconnector, IfStillOfflineAfter(deadline, &NetworkController::OnReconnectionFailed));
}

void NetworkController::OnReconnectionFailed() {
  if (Game::GameStarted) Game::Loss();
}

Routine NetworkController::IfStillOfflineAfter(int seconds, void (NetworkController::*consequence)()) {
  co_await Seconds(seconds);
  if (!isConnected_) (this->*consequence)();
}
