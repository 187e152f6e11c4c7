#pragma once

#include <optional>
#include <string>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/backend.h"
#include "platform/database/database_reference.h"

// The one gateway to the hosted backend. It opens a reference for each root node that the game uses, signs the player
// in after the games services have, finds out whether the account is banned, and logs purchases. No write is awaited.
class BackendController final : public Component, public Single<BackendController> {
 public:
  BackendController() { InitBackend(); }

  static bool Authenticated() { return User.has_value(); }
  // Empty while nobody is signed in.
  static std::string UID() { return User ? User->id : std::string(); }

  // After each sign-in to the games services.
  static void TryAuthenticate();
  static void Logout();

  // These do nothing while nobody is signed in.
  static void IAPAttempt(const std::string& productId);
  static void SendPurchaseData(const std::string& purchaseId);
  // Adds the player's entry fee to the prize fund of that equality event.
  static void SetEqualityParticipance(const std::string& eventId);

  static inline Signal<> AuthenticationSuccess;

  static inline std::optional<Backend::User> User;
  // The start-up check has passed, and the references are open. Before that, using one throws.
  static inline bool BackendActive = false;
  // The signed-in account may not play.
  static inline bool Banned = false;

  static inline DatabaseReference EventsTemplatesRef;
  static inline DatabaseReference EventsCurrentRef;
  static inline DatabaseReference EventsPlayersRef;
  static inline DatabaseReference SeasonPassRef;
  static inline DatabaseReference PlayersDataRef;     // "players_purchases", despite its name.
  static inline DatabaseReference PlayersRewardsRef;  // "players_data": names and gifts.
  static inline DatabaseReference BannedPlayersRef;
  static inline DatabaseReference IAPAttemptsRef;
  static inline DatabaseReference GlobalRewardsRef;

 private:
  void InitBackend();
  void OnDependenciesChecked(const Result<>& status);
  static void LoadReferences();
  void Authenticate(const std::string& authCode);
  void OnSignInAnswered(const Result<Backend::User>& user);
  void OnAuthenticated();
  static void UserBanned();

  bool isChecking_ = true;
  bool isSignInWaiting_ = false;  // It was asked for before the check had answered.
};
