/*
 * Keeps the shared list of seasons fresh and picks the current and next one from it. Load starts a
 * read, OnSeasonsRead takes the answer, and every outcome passes through Complete, which ends the
 * read, chooses the season on success and sets up retries. Separate routines reload the list and
 * watch for the current season's end. The results are static, so other code reads them without the
 * instance.
 */
#include "progression/passes/season_pass_controller.h"

#include <algorithm>

#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "platform/database/database_value.h"
#include "progression/passes/season_pass_progress.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "services/push_notifications_manager.h"

namespace SeasonPass {
namespace {

constexpr float kExpiryCheckInterval = 1;  // Seconds.

const ResetEachRun reset(Controller::Seasons, Controller::SeasonsDataLoaded, Controller::CurrentSeason,
                         Controller::NextSeason);

std::vector<std::shared_ptr<const Content>> ShowableSeasons(const DatabaseValue& node) {
  std::vector<std::shared_ptr<const Content>> seasons;
  for (Content& season : Content::ParseSeasons(node)) {
    // A season that asks for build 120 is hidden from build 110.
    if (season.RequiredGameVersion > GameVersionChecker::CurrentBundleVersion) continue;
    seasons.push_back(std::make_shared<const Content>(std::move(season)));
  }
  // UpdateCurrentSeason relies on this order: it searches from the back and takes the neighbour as
  // the next season.
  std::ranges::stable_sort(seasons, {}, [](const auto& season) { return season->Start; });
  return seasons;
}

}  // namespace

void Controller::OnStart() {
  Start(WatchExpiry());
  // Reload waits a full interval before its first Load, so an earlier read has to come from
  // LoadActualData.
  Start(Reload());
}

void Controller::LoadActualData() {
  if (Instance) Instance->Load();
}

void Controller::Load() {
  // Only Complete clears this flag, so each path out of a read must end there, or no later read
  // could start.
  if (loadingData) return;
  PushNotificationsManager::DisableNewSeasonNotification();
  Log::Info("[SPC]: LoadActualData");
  // Stays false for the length of the read, although Seasons still holds the old list.
  SeasonsDataLoaded = false;
  loadingData = true;
  Log::Info("[SPC]: LoadSeasons");
  if (!BackendController::BackendActive) return Complete(false);
  BackendController::SeasonPassRef.Get({*this, &Controller::OnSeasonsRead});
}

void Controller::OnSeasonsRead(const Result<DatabaseValue>& node) {
  if (!node) {
    Log::Error("[SPC]: {}", node.Error());
    return Complete(false);
  }
  try {
    // An answer without a season to show leaves the old list in place and still counts as a
    // success.
    if (auto seasons = ShowableSeasons(*node); !seasons.empty()) Seasons = std::move(seasons);
  } catch (const std::invalid_argument& error) {
    Log::Error("[SPC]: {}", error.what());
    return Complete(false);
  }
  Complete(true);
}

void Controller::Complete(bool success) {
  loadingData = false;
  if (!success) {
    SeasonsDataLoaded = false;
    Log::Error("Couldn't load seasons data!");
  } else if (!Seasons.empty()) {
    // Set before the choice, because UpdateCurrentSeason puts it back to false when no season has
    // started yet.
    SeasonsDataLoaded = true;
    UpdateCurrentSeason();
  }
  // The previous retry loop ends before another may start, so loops do not add up. Once a season
  // is known, none is started.
  retry_.Stop();
  if (Seasons.empty()) retry_ = Start(Retry());
}

// A failed reload leaves the list as it was, and the choice is made from it all the same, so that neither a reload
// nor an outage takes the season away from a player who is taking its rewards or buying its pass.
void Controller::UpdateCurrentSeason() {
  if (Seasons.empty()) {
    CurrentSeason = nullptr;
  } else {
    const DateTime now = DateTime::UtcNow();
    // Searching backwards finds the latest start: with starts on days 1, 10 and 20, day 12 gives
    // the season of day 10.
    const auto started = std::ranges::find_if(Seasons.rbegin(), Seasons.rend(),
                                              [now](const auto& season) { return season->Start < now; });
    if (started == Seasons.rend()) {
      CurrentSeason = nullptr;
      SeasonsDataLoaded = false;
    } else {
      CurrentSeason = *started;
      // The base of a reverse iterator points one element further on, here to the season of day
      // 20, or to the end if there is none.
      const auto next = started.base();
      NextSeason = next == Seasons.end() ? nullptr : *next;
      if (NextSeason) PushNotificationsManager::CreateNewSeasonNotification();
    }
  }
  if (PlayerData::SeasonPass) PlayerData::SeasonPass->OnSeasonPassUpdate();
}

Routine Controller::WatchExpiry() {
  while (true) {
    co_await Seconds(kExpiryCheckInterval);
    // An ended season stays current until a later one starts, so the choice is made again at each
    // check until then.
    if (CurrentSeason && CurrentSeason->Ended()) UpdateCurrentSeason();
  }
}

Routine Controller::Reload() {
  while (true) {
    // The interval is read on every round, so a changed value applies from the next wait.
    co_await Seconds(static_cast<float>(_dataUpdaterInterval));
    Load();
  }
}

Routine Controller::Retry() {
  while (true) {
    co_await Seconds(static_cast<float>(dataInitDownloaderInterval));
    Load();
  }
}

}  // namespace SeasonPass
