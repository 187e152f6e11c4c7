#pragma once

#include "shell/popups/popup_window.h"

// A window that says one thing, under a picture, and has one button to confirm it.
class MessageWindow : public PopupWindow {
 public:
  struct Look {
    Picture picture = "icons/info";
    std::string_view captionKey = "Message";
    std::string_view textKey;
    std::string_view buttonKey = "Ok_Key";
    // Without a close button, confirming is the only way out.
    bool hasCloseButton = false;
    // What confirming does, until a show operation replaces it.
    Action onClick;
    // Confirming does not close it.
    bool staysOpen = false;
  };

  explicit MessageWindow(const Look& look);

  // The shared message window wears the picture of whatever it says this time.
  void SetPicture(const Picture& picture);

 private:
  Image* picture_ = nullptr;
};
