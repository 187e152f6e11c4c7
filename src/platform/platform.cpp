#include "platform/platform.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/files.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_connectivity.h"
#include "platform/local/local_database.h"
#include "platform/local/local_device.h"
#include "platform/local/local_events.h"
#include "platform/local/local_games_services.h"
#include "platform/local/local_gifts.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_reporting.h"
#include "platform/local/local_rewarded_videos.h"
#include "platform/local/local_saved_games.h"
#include "platform/local/local_seasons.h"
#include "platform/local/local_store.h"
#include "platform/platform_options.h"

// Members are built in the order of their declarations, and some take earlier ones: `database`
// needs `file`, `backend` needs `database`, and `savedGames` needs both `file` and
// `gamesServices`. Moving a declaration would pass on an object that is not yet built.
struct StandIns {
  explicit StandIns(const PlatformOptions& options)
      : file(options.backendFile.empty() ? options.dataFolder / "backend.sqlite" : options.backendFile),
        database(file),
        backend(database),
        gamesServices(options.account),
        savedGames(file, gamesServices),
        remoteConfig(options.remoteConfigFile),
        reporting(options.dataFolder),
        notifications(options.dataFolder / "notifications.json", options.intent),
        connectivity(options.probeAddress),
        device(options),
        store(options.dataFolder / "pending_purchases.json") {
    // Done in the body because `seasons`, `gifts` and `events` are declared last and exist only
    // from here on.
    if (options.announcesSeasons) seasons.Install(database);
    if (options.seedsAttendanceBonus) gifts.Install(database);
    if (options.runsEvents) events.Install(database);
  }

  BackendFile file;
  LocalDatabase database;
  LocalBackend backend;
  LocalGamesServices gamesServices;
  LocalSavedGames savedGames;
  LocalRemoteConfig remoteConfig;
  LocalReporting reporting;
  LocalNotifications notifications;
  LocalConnectivity connectivity;
  LocalDevice device;
  LocalStore store;
  LocalRewardedVideos rewardedVideos;
  LocalSeasons seasons{Folders::Assets() / "data/season_template.json"};
  LocalGifts gifts{Folders::Assets() / "data/attendance_bonus.json"};
  LocalEvents events{Folders::Assets() / "data/events_templates.json"};
};

namespace {

struct Service {
  std::string_view name;
  StandIn& (*in)(StandIns&);
};

// Turns a pointer to a member into a plain function, so that members of different classes fit in
// one table. Each of them must derive from `StandIn`.
template <auto kMember>
StandIn& Member(StandIns& standIns) {
  return standIns.*kMember;
}

constexpr std::array<Service, 11> kServices{{
    {"backend", Member<&StandIns::backend>},
    {"database", Member<&StandIns::database>},
    {"sign-in", Member<&StandIns::gamesServices>},
    {"saved-games", Member<&StandIns::savedGames>},
    {"remote-config", Member<&StandIns::remoteConfig>},
    {"analytics", Member<&StandIns::reporting>},
    {"notifications", Member<&StandIns::notifications>},
    {"network", Member<&StandIns::connectivity>},
    {"share", Member<&StandIns::device>},
    {"store", Member<&StandIns::store>},
    {"ads", Member<&StandIns::rewardedVideos>},
}};

// The match is exact, including case. The exception lists the valid names, so a mistyped option
// explains itself.
StandIn& Named(StandIns& standIns, std::string_view name) {
  const auto service = std::ranges::find(kServices, name, &Service::name);
  if (service != kServices.end()) return service->in(standIns);
  throw std::invalid_argument(
      fmt::format("There is no service named \"{}\"; there are {}", name, fmt::join(Platform::ServiceNames(), ", ")));
}

}  // namespace

Platform::Platform(const PlatformOptions& options)
    : standIns_(std::make_unique<StandIns>(options)),
      backend(standIns_->backend),
      database(standIns_->database),
      gamesServices(standIns_->gamesServices),
      savedGames(standIns_->savedGames),
      remoteConfig(standIns_->remoteConfig),
      analytics(standIns_->reporting),
      attribution(standIns_->reporting),
      crashReporter(standIns_->reporting),
      notifications(standIns_->notifications),
      connectivity(standIns_->connectivity),
      device(standIns_->device),
      store(standIns_->store),
      rewardedVideos(standIns_->rewardedVideos),
      serverSide(standIns_->database),
      purchaseSheet(standIns_->store.sheet),
      videoPlaceholder(standIns_->rewardedVideos.placeholder),
      isHeadless_(options.isHeadless) {
  // An unknown name in either list throws out of the constructor. A service named in both ends up
  // hanging, since that list comes second.
  for (const std::string& service : options.failing) Fail(service);
  for (const std::string& service : options.hanging) Hang(service);
}

Platform::~Platform() {
  // Requests made since the last `Update` have not been started yet, so they are started here,
  // before the wait. The other way round, the wait could end with those writes still to come. No
  // `SendAnswers` follows, so callbacks do not run during destruction.
  standIns_->database.ServeRequests();
  standIns_->savedGames.ServeRequests();
  standIns_->file.WaitUntilIdle();
}

// The threads' answers are collected before they are given new work, so which frame an answer lands in, and in what
// order, never depends on how fast a thread happens to be in a headless run.
void Platform::Update() {
  if (isHeadless_) WaitUntilIdle();
  standIns_->file.SendAnswers();
  standIns_->connectivity.SendAnswers();
  // Requests made by the answers just handed out are already in place here, so they are taken up
  // in the same frame.
  for (const Service& service : kServices) service.in(*standIns_).ServeRequests();
  standIns_->notifications.Update();
}

// Only waits. The answers are still handed out by `SendAnswers` in the next `Update`, not from
// here.
void Platform::WaitUntilIdle() {
  standIns_->file.WaitUntilIdle();
  standIns_->connectivity.WaitUntilIdle();
}

void Platform::Fail(std::string_view service) { Named(*standIns_, service).SetHealth(StandIn::Health::Failing); }
void Platform::Hang(std::string_view service) { Named(*standIns_, service).SetHealth(StandIn::Health::Hanging); }
void Platform::Restore(std::string_view service) { Named(*standIns_, service).SetHealth(StandIn::Health::Working); }

// The names come in the order of the table. Being static, this can also be called before there is
// a `Platform`, and `Named` uses it while one is being constructed.
std::vector<std::string> Platform::ServiceNames() {
  std::vector<std::string> names;
  names.reserve(kServices.size());
  for (const Service& service : kServices) names.emplace_back(service.name);
  return names;
}
