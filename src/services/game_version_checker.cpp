/*
 * Compares the build number shipped in the assets with the one from the remote configuration, and
 * sets the static flags for a required update and a changelog. The constructor reads the local
 * number and starts the fetch; the flags keep their defaults until ApplyRemoteSettings has run.
 * Authentification reads UpdateRequired after a short wait.
 */
#include "services/game_version_checker.h"

#include <fmt/format.h>

#include <sstream>

#include "core/files.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "platform/device.h"
#include "platform/platform.h"

std::optional<GameVersionChecker::ChangeLogInfo> GameVersionChecker::ChangeLog;

namespace {

constexpr const char* ChangeLogKey = "CL_SHOWED_";
constexpr const char* envitonmentId = "production";
constexpr const char* versionFile = "build_number.txt";

using Checker = GameVersionChecker;
const ResetEachRun reset(Checker::ConfigBundleVersion, Checker::UpdateRequired, Checker::ShowChangelog,
                         Checker::ChangeLog);

// The version is part of the key, as in CL_SHOWED_42, so the changelog of a later build counts as
// unseen. Call it only after ConfigBundleVersion is set.
std::string ShownKey() { return ChangeLogKey + std::to_string(Checker::ConfigBundleVersion); }

}  // namespace

GameVersionChecker::GameVersionChecker() {
  // Read before the fetch starts, because its answer is compared with this number.
  GetCurrentBuildVersion();
  InitConfig();
}

void GameVersionChecker::GetCurrentBuildVersion() {
  const std::filesystem::path file = Folders::Assets() / versionFile;
  std::istringstream text(ReadFile(file));
  // Only white space may follow the number: "42" and a line break pass, while "42b", "4 2", "0"
  // and an empty file throw out of the constructor.
  if (!(text >> CurrentBundleVersion) || !(text >> std::ws).eof() || CurrentBundleVersion < 1) {
    throw std::runtime_error(fmt::format("{}: it must hold a whole number of at least 1", file.string()));
  }
}

void GameVersionChecker::InitConfig() {
  const DatabaseValue userAttributes;
  const DatabaseValue appAttributes = DatabaseValue::Object({{"bundleVersion", 0}});
  Platform::Instance->remoteConfig.Fetch(envitonmentId, userAttributes, appAttributes, {*this, ApplyRemoteSettings});
}

void GameVersionChecker::ApplyRemoteSettings(const RemoteConfig::Response& response) {
  if (response.origin == RemoteConfig::Origin::Default) {
    // Without remote values the build is compared with itself, so no update is demanded.
    ConfigBundleVersion = CurrentBundleVersion;
  } else {
    ConfigBundleVersion = response.GetInt("Bundle_Version");
    ChangeLog = {.BundleVersion = response.GetInt("ChangeLog_Bundle_Version"),
                 .MessageKey = response.GetString("ChangeLog_Message_Key"),
                 .VideoUrl = response.GetString("ChangeLog_Video_URL")};
    // Two missing keys are equal too, but name no build.
    const bool isForRequiredBuild = ConfigBundleVersion > 0 && ChangeLog->BundleVersion == ConfigBundleVersion;
    ShowChangelog = isForRequiredBuild && !Preferences::HasKey(ShownKey());
  }
  // Build 41 against a configured 42 must update; 42 and 43 need not. A configured 0 never forces
  // an update, as the local number is at least 1.
  UpdateRequired = CurrentBundleVersion < ConfigBundleVersion;
}

void GameVersionChecker::OnChangelogShown() {
  // The flag covers the rest of this run, the stored key the later ones.
  ShowChangelog = false;
  Preferences::SetInt(ShownKey(), 1);
}

void GameVersionChecker::OpenGameInStore() {
  Platform::Instance->device.OpenLink(PlayerData::InitDataValues.StoreLink);
}
