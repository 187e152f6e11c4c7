#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "core/single.h"
#include "platform/prompt.h"
#include "platform/rewarded_videos.h"
#include "platform/store.h"

class Analytics;
class Attribution;
class Backend;
class Connectivity;
class CrashReporter;
class Database;
class Device;
class GamesServices;
class Notifications;
class RemoteConfig;
class SavedGames;
class ServerSide;
struct PlatformOptions;
struct StandIns;

// Every outside service of one run, each behind its own interface: `Platform::Instance->store`. This is the only
// class that knows which implementations those are. Main thread only.
class Platform : public Single<Platform>, public Owner {
  std::unique_ptr<StandIns> standIns_;  // First, because the references below point into it.

 public:
  explicit Platform(const PlatformOptions& options);
  // Lets the writes that were issued finish. No answer arrives any more.
  ~Platform() override;

  // At the start of each frame: hands on the answers that are ready, and starts on the requests made since.
  void Update();
  // Blocks until the stand-ins' threads have nothing left to do. A headless run does so in every `Update`.
  void WaitUntilIdle();

  // A failing service refuses every request. A hanging one keeps them, and gets to them when it fails or is restored.
  // A name that is not one of `ServiceNames` throws.
  void Fail(std::string_view service);
  void Hang(std::string_view service);
  void Restore(std::string_view service);
  static std::vector<std::string> ServiceNames();

  Backend& backend;
  Database& database;
  GamesServices& gamesServices;
  SavedGames& savedGames;
  RemoteConfig& remoteConfig;
  Analytics& analytics;
  Attribution& attribution;
  CrashReporter& crashReporter;
  Notifications& notifications;
  Connectivity& connectivity;
  Device& device;
  Store& store;
  RewardedVideos& rewardedVideos;

  // What the stand-ins need from the game: a server's rules, and two sheets drawn.
  ServerSide& serverSide;
  Prompt<Store::Product>& purchaseSheet;
  Prompt<VideoPlaceholder>& videoPlaceholder;

 private:
  bool isHeadless_;
};
