#include "shell/popup_manager.h"
#include "shell/popups/message_window.h"

namespace {

// Tells a player who is signed in that the game itself has no way to sign out. Confirming only closes it.
class LogoutInfoWindow final : public MessageWindow {
 public:
  LogoutInfoWindow()
      : MessageWindow({.picture = "icons/cloud", .captionKey = "Account_Key", .textKey = "Logout_Info_Key"}) {}
};

}  // namespace

void PopupManager::ShowLogoutInfoWindow() { ShowWindow(WindowIn<LogoutInfoWindow>(Slot::logout_info)); }
