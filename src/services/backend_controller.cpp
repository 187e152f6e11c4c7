/*
 * Opens the database references once the dependency check has passed, signs the player in and
 * writes purchase records under the player's id. The check starts in the constructor, and a
 * sign-in that arrives before its answer waits in isSignInWaiting_. A successful sign-in fills
 * User, which the static writers test before they touch a reference.
 */
#include "services/backend_controller.h"

#include "core/date_time.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "liveops/events/events_controller.h"
#include "platform/platform.h"
#include "platform/reporting.h"
#include "progression/passes/season_pass_controller.h"
#include "services/authentification.h"
#include "shell/popup_manager.h"

namespace {

using Gateway = BackendController;
// A static value added to the class belongs in this list too if it must not carry over into the
// next run.
const ResetEachRun reset(Gateway::User, Gateway::BackendActive, Gateway::Banned, Gateway::EventsTemplatesRef,
                         Gateway::EventsCurrentRef, Gateway::EventsPlayersRef, Gateway::SeasonPassRef,
                         Gateway::PlayersDataRef, Gateway::PlayersRewardsRef, Gateway::BannedPlayersRef,
                         Gateway::IAPAttemptsRef, Gateway::GlobalRewardsRef);

// The operators' tools read these two forms. The first has a 12-hour clock, without AM or PM.
std::string AttemptTime(const DateTime::Fields& utc) {
  // The shift maps hours 0 to 23 onto 1 to 12: 0 gives 11 % 12 + 1 = 12, 12 gives 23 % 12 + 1 =
  // 12, and 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{:04}_{:02}_{:02} {:02}:{:02}:{:02}", utc.year, utc.month, utc.day, (utc.hour + 11) % 12 + 1,
                     utc.minute, utc.second);
}

// Day first, with a 24-hour clock: the fifth day of month three at 14 hours starts with 05/03 and
// keeps the 14. This text is stored as a value, while AttemptTime makes a key.
std::string PurchaseTime(const DateTime::Fields& utc) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", utc.day, utc.month, utc.year, utc.hour, utc.minute,
                     utc.second);
}

}  // namespace

void BackendController::InitBackend() {
  Platform::Instance->backend.CheckDependencies({*this, &BackendController::OnDependenciesChecked});
}

void BackendController::OnDependenciesChecked(const Result<>& status) {
  // Cleared before the waiting sign-in is repeated below; otherwise Authenticate would only put it
  // back in the queue.
  isChecking_ = false;
  if (status) {
    BackendActive = true;
    LoadReferences();
  } else {
    Log::Error("[Backend] Its dependencies are unresolved: {}", status.Error());
  }
  // Runs after a failed check too, and then Authenticate just logs that it skips. However many
  // requests came in during the check, one sign-in follows, with the code that is current now.
  if (std::exchange(isSignInWaiting_, false)) TryAuthenticate();
}

void BackendController::LoadReferences() {
  Log::Info("[KRV]: LoadReferences");
  const DatabaseReference root(Platform::Instance->database);
  EventsTemplatesRef = root.Child("events_templates");
  EventsCurrentRef = root.Child("events_current");
  EventsPlayersRef = root.Child("events_players");
  SeasonPassRef = root.Child("season_pass");
  PlayersDataRef = root.Child("players_purchases");
  PlayersRewardsRef = root.Child("players_data");
  BannedPlayersRef = root.Child("banned_players");
  IAPAttemptsRef = root.Child("iap_attempts");
  GlobalRewardsRef = root.Child("global_rewards");
  // The loaders come last, when the references above are open.
  EventsController::LoadActualData(Authenticated());
  SeasonPass::Controller::LoadActualData();
}

// Needs a live Instance once there is a code. Without a games services sign-in or a code it
// returns silently.
void BackendController::TryAuthenticate() {
  if (Authentification::Authenticated && !Authentification::ServerAuthCode.empty()) {
    Instance->Authenticate(Authentification::ServerAuthCode);
  }
}

void BackendController::Authenticate(const std::string& authCode) {
  if (isChecking_) {
    isSignInWaiting_ = true;
  } else if (BackendActive) {
    Platform::Instance->backend.SignIn(authCode, {*this, &BackendController::OnSignInAnswered});
  } else {
    Log::Error("[Backend] It is not active, so the sign-in is skipped");
  }
}

void BackendController::OnSignInAnswered(const Result<Backend::User>& user) {
  if (!user) return Log::Error("[Backend] The sign-in failed: {}", user.Error());
  // User must be set before OnAuthenticated, which builds its paths from UID() and raises a signal
  // whose listeners may ask for the user.
  User = *user;
  EventsController::ScheduleSelfDataLoading();
  Log::Info("User signed in successfully: {} ({})", User->displayName, User->id);
  OnAuthenticated();
}

void BackendController::OnAuthenticated() {
  AuthenticationSuccess.Raise();
  // Overwrites the stored name at every sign-in, so a changed name gets there with the next one.
  PlayersRewardsRef.Child(UID()).Child("Name").Set(PlayerData::Name);
  const auto onBanRead = [](const Result<DatabaseValue>& ban) {
    // A value other than "0" bans. A missing entry, a "0" or a failed read leaves Banned as it
    // was.
    if (ban && ban->Exists() && ban->Text() != "0") UserBanned();
  };
  BannedPlayersRef.Child(UID()).Get({*this, onBanRead});
}

void BackendController::UserBanned() {
  Banned = true;
  // The flag is already set, so the ban is recorded even when there is no popup manager to show
  // it.
  if (PopupManager::Instance) PopupManager::Instance->ShowBannedWindow();
}

void BackendController::Logout() {
  // Cleared first, so Authenticated() is false and the writers below do nothing from here on.
  User.reset();
  Platform::Instance->backend.SignOut();
}

void BackendController::IAPAttempt(const std::string& productId) {
  if (!User) return;
  // A failure to log the attempt ends in a crash report and does not reach the caller.
  try {
    // The time is the key and 1 a mere marker, so attempts at different seconds stand side by side
    // under the product.
    IAPAttemptsRef.Child(UID()).Child(productId).Update({{AttemptTime(DateTime::UtcNow().ToFields()), 1}});
  } catch (const std::exception& error) {
    Platform::Instance->crashReporter.ReportException(
        fmt::format("ProductId: {}. UID: {}. {}", productId, UID(), error.what()));
  }
}

void BackendController::SendPurchaseData(const std::string& purchaseId) {
  if (!User) return;
  // Each purchase gets a child of its own, so buying the same product again does not replace the
  // earlier record.
  const DatabaseReference purchase = PlayersDataRef.Child(UID()).Child("Purchases").Push();
  purchase.Update({{"Date_UTC", PurchaseTime(DateTime::UtcNow().ToFields())}, {"ID", purchaseId}});
}

void BackendController::SetEqualityParticipance(const std::string& eventId) {
  if (!User) return;
  Platform::Instance->backend.CallFunction("fillEqualityEventFund", DatabaseValue::Object({{"eventId", eventId}}));
}
