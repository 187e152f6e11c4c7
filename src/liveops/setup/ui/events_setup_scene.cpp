/*
 * Puts the tool together under root: the node with the localization and events managers is filled
 * first, because the screen on the canvas takes the events manager by reference.
 */
#include "liveops/setup/ui/events_setup_scene.h"

#include "engine/ui/canvas.h"
#include "liveops/setup/events_setup_manager.h"
#include "liveops/setup/ui/events_setup_interface.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/localization_manager.h"

namespace EventsSetup {

void BuildScene(Node& root) {
  Node& managers = root.Add();
  managers.Attach<LocalizationManager>(Platform::Instance->device.Language());
  auto& manager = managers.Attach<EventsSetupManager>();
  root.Add<Canvas>().Add<EventsSetupInterface>(At::Fill(), manager);
}

}  // namespace EventsSetup
