#pragma once

#include <string>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/games_services.h"

// The start-up flow: it refuses an outdated build, signs the player in or lets them play as a guest, has the cloud
// saved game read, and opens the tutorial or the main menu. It also runs the sign-in that the settings offer.
class Authentification : public Component, public Single<Authentification> {
 public:
  // The two buttons of the sign-in screen.
  void GamesServicesClick();
  void GuestClick();

  // From the settings. It ends in `OnManualSignInFailed` or in `SaveController::OnReadForSettings`.
  void LoginAndGrabCloudSave();

  // How the next start signs in.
  static void SaveGuestLoginMethod();
  static void SaveGamesServicesLoginMethod();

  static inline Signal<> OnManualSignInFailed;

  // Signed in to the games services in this run. A cloud game that cannot be read makes it a guest's run again.
  static inline bool Authenticated = false;
  // What the backend signs in with. Keep it out of the log.
  static inline std::string ServerAuthCode;

 private:
  void OnStart() override { Start(StartUp()); }
  Routine StartUp();
  void Login();
  void InitialLogin();
  // Signs in to the games services, and then starts the backend's sign-in without waiting for it.
  void SignIn(GamesServices::SignInMode mode, Action onSuccess, Action onFailure);
  void OnAuthentificationEnded();
  void OnDataLoaded();

  void StartTimeout();
  void CancelTimeout() { timeoutWaiter.Stop(); }
  Routine ConnectionTimeout();

  bool blockInput = false;
  bool dataLoading = false;
  // From then on the run stays behind the connection error, whatever still arrives.
  bool timeoutReached = false;
  RoutineHandle timeoutWaiter;
};
