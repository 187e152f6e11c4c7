/*
 * Builds the two gift tools, each as one node for the services and a canvas for the screen. The
 * manager is attached before the screen is made, because the screen takes it by reference, and
 * localization comes before both. From then on screen and manager work through that reference and
 * the manager's signals.
 */
#include "liveops/gifts/setup/ui/gifts_tools_scene.h"

#include "engine/ui/canvas.h"
#include "liveops/gifts/setup/global_rewards_manager.h"
#include "liveops/gifts/setup/players_rewards_manager.h"
#include "liveops/gifts/setup/ui/global_rewards_interface.h"
#include "liveops/gifts/setup/ui/players_rewards_interface.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/game_version_checker.h"
#include "shell/localization_manager.h"

namespace PlayerRewards {

void BuildPlayersScene(Node& root) {
  Node& managers = root.Add();
  managers.Attach<LocalizationManager>(Platform::Instance->device.Language());
  auto& manager = managers.Attach<PlayersRewardsManager>();
  root.Add<Canvas>().Add<PlayersRewardsInterface>(At::Fill(), manager);
}

// The tool hides what is meant for later builds, as the game does, so it needs this build's number.
void BuildGlobalScene(Node& root) {
  GameVersionChecker::GetCurrentBuildVersion();
  Node& managers = root.Add();
  managers.Attach<LocalizationManager>(Platform::Instance->device.Language());
  auto& manager = managers.Attach<GlobalRewardsManager>();
  root.Add<Canvas>().Add<GlobalRewardsInterface>(At::Fill(), manager);
}

}  // namespace PlayerRewards
