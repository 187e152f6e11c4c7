/*
 * Runs the way from launch to the first playable screen. StartUp picks a branch by the stored
 * method; the branches meet in OnAuthentificationEnded, which loads the cloud save or, for a
 * guest, skips it, and OnDataLoaded then opens a screen. The flags blockInput, dataLoading and
 * timeoutReached decide which late or repeated callbacks still count.
 */
#include "services/authentification.h"

#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "gamedata/save/save_controller.h"
#include "platform/platform.h"
#include "services/analytics_controller.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"

namespace {

// Seconds that the remote configuration has to say that this build is outdated.
constexpr float kVersionCheckTime = 0.8f;

constexpr const char* kMethodKey = "AuthenticationMethod";
// The numbers are stored in the preferences, 0 for the games services and 1 for a guest, so they
// must keep their values. -1 stands for nothing stored.
enum Method { kNoMethod = -1, kGamesServices, kGuest };

const ResetEachRun reset(Authentification::Authenticated, Authentification::ServerAuthCode);

}  // namespace

Routine Authentification::StartUp() {
  co_await Seconds(kVersionCheckTime);
  // Leaves before anything is connected or signed in, so an outdated build gets no further than
  // this window.
  if (GameVersionChecker::UpdateRequired) co_return PopupManager::Instance->ShowUpdateRequiredWindow();

  // Connected before a branch can start a load, or the end of that load would go unheard.
  PlayerData::OnDataLoaded.Connect(*this, &Authentification::OnDataLoaded);
  switch (Preferences::GetInt(kMethodKey, kNoMethod)) {
    case kGamesServices: Login(); break;
    case kGuest: OnAuthentificationEnded(); break;
    default: ScreenManager::Instance->ShowAuthentificationScreen();
  }
}

void Authentification::GamesServicesClick() {
  if (!blockInput) InitialLogin();
}

void Authentification::GuestClick() {
  if (blockInput) return;
  SaveGuestLoginMethod();
  PopupManager::Instance->ShowGuestWindow([this] { OnAuthentificationEnded(); });
}

void Authentification::Login() {
  blockInput = true;
  StartTimeout();
  // Success and failure go on alike: OnAuthentificationEnded looks at Authenticated and continues
  // as a guest when it is false. The stored method stays, so the next start tries the games
  // services again.
  const Action goOn = [this] { OnAuthentificationEnded(); };
  SignIn(GamesServices::SignInMode::Automatic, goOn, goOn);
}

void Authentification::InitialLogin() {
  blockInput = true;
  StartTimeout();
  const Action onSuccess = [this] {
    PlayerData::SetName(Platform::Instance->gamesServices.UserName(), /*save=*/false);
    SaveGamesServicesLoginMethod();
    OnAuthentificationEnded();
  };
  // Unlike in Login, a failure here stores the guest method, so the next start does not try to
  // sign in.
  const Action onFailure = [this] {
    SaveGuestLoginMethod();
    OnAuthentificationEnded();
  };
  SignIn(GamesServices::SignInMode::Automatic, onSuccess, onFailure);
}

// The method is not stored here: until the player has chosen a save, the next start must not load the cloud's.
void Authentification::LoginAndGrabCloudSave() {
  const Action onSuccess = [] { SaveController::Load(SaveController::LoadReason::Settings); };
  SignIn(GamesServices::SignInMode::Manual, onSuccess, [] { OnManualSignInFailed.Raise(); });
}

void Authentification::SignIn(GamesServices::SignInMode mode, Action onSuccess, Action onFailure) {
  const auto onCode = [onSuccess = std::move(onSuccess)](const std::string& code) {
    // The code must be stored first, because TryAuthenticate reads it from there and does nothing
    // when it is empty. The flow goes on in either case.
    ServerAuthCode = code;
    BackendController::TryAuthenticate();
    onSuccess();
  };
  const auto onStatus = [this, onCode, onFailure = std::move(onFailure)](const Result<>& status) {
    // Set before the callbacks run, since OnAuthentificationEnded and TryAuthenticate both read
    // it.
    Authenticated = static_cast<bool>(status);
    if (!Authenticated) return onFailure();
    Platform::Instance->gamesServices.RequestServerAccessCode({*this, onCode});
  };
  Platform::Instance->gamesServices.SignIn(mode, {*this, onStatus});
}

void Authentification::SaveGuestLoginMethod() { Preferences::SetInt(kMethodKey, kGuest); }
void Authentification::SaveGamesServicesLoginMethod() { Preferences::SetInt(kMethodKey, kGamesServices); }

void Authentification::OnAuthentificationEnded() {
  if (timeoutReached) return;
  blockInput = true;
  // Must be set before the guest's direct call below, or OnDataLoaded would return at its first
  // check and no screen would open.
  dataLoading = true;
  if (!Authenticated) return OnDataLoaded();
  AnalyticsController::OnAuthorizationCompleted();
  SaveController::Load(SaveController::LoadReason::StartUp);
}

void Authentification::OnDataLoaded() {
  // Only a load announced by OnAuthentificationEnded may open a screen. A load from the settings
  // finds dataLoading false and leaves the current screen alone.
  if (!dataLoading || timeoutReached) return;
  // Without this the timer would run on and put the connection error over the opened screen.
  CancelTimeout();
  dataLoading = false;
  if (PlayerData::HasGotWelcomeGift) {
    ScreenManager::Instance->ShowScrollMenu();
  } else {
    ScreenManager::Instance->ShowTutorialScreen();
  }
}

void Authentification::StartTimeout() {
  // One timer spans the sign-in and the load after it, and a second call does not extend it. A
  // guest's click starts none.
  if (!timeoutWaiter.IsRunning()) timeoutWaiter = Start(ConnectionTimeout());
}

Routine Authentification::ConnectionTimeout() {
  co_await Seconds(PlayerData::InitDataValues.MaxAuthenticationDuration);
  timeoutReached = true;
  PopupManager::Instance->ShowConnectionErrorWindow();
}
