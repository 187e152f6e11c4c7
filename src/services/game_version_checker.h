#pragma once

#include <optional>
#include <string>

#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/remote_config.h"

// Knows this build's number (assets/build_number.txt), and asks the remote configuration for the oldest build that may
// still be played and for that build's change log.
class GameVersionChecker final : public Component, public Single<GameVersionChecker> {
 public:
  struct ChangeLogInfo {
    int BundleVersion = 0;
    std::string MessageKey;
    std::string VideoUrl;
  };

  GameVersionChecker();

  // This device will not show the required build's change log again.
  static void OnChangelogShown();
  static void OpenGameInStore();
  // Reads this build's number into `CurrentBundleVersion`; the constructor does it for the game.
  static void GetCurrentBuildVersion();

  static inline int CurrentBundleVersion = 0;
  // The rest waits for the configuration's answer.
  static inline int ConfigBundleVersion = 0;
  static inline bool UpdateRequired = false;
  static inline bool ShowChangelog = false;
  static std::optional<ChangeLogInfo> ChangeLog;

 private:
  void InitConfig();
  static void ApplyRemoteSettings(const RemoteConfig::Response& response);
};
