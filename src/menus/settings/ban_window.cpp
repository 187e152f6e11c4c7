#include "shell/popup_manager.h"
#include "shell/popups/message_window.h"
#include "shell/screen_manager.h"

namespace {

// Keeps a banned account out of the menus: once it is open, nothing closes it.
class BanWindow final : public MessageWindow {
 public:
  BanWindow()
      : MessageWindow({.picture = "icons/lock",
                       .captionKey = "Ban_Caption_Key",
                       .textKey = "Ban_Message_Key",
                       .buttonKey = "Quit_Key",
                       .onClick = ScreenManager::QuitTheGame}) {}

  void Hide() override {}
};

}  // namespace

void PopupManager::ShowBannedWindow() { ShowWindow(WindowIn<BanWindow>(Slot::ban)); }
