#include "services/authentification.h"

#include "shell/screen_manager.h"

Routine Authentification::StartUp() {
  co_await Seconds(0.8f);
  // TODO(unbuilt)
  ScreenManager::Instance->ShowScrollMenu();
}
