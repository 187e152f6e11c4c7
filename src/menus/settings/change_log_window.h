#pragma once

#include "shell/popups/popup_window.h"

class VideoPlayer;

// What is new in this build: a message and a video, both named by the remote configuration. The game's crest stands in
// the video's place until it has a picture, and for good when there is none.
class ChangeLogWindow final : public PopupWindow {
 public:
  ChangeLogWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

 private:
  VideoPlayer* _player;
  LocalizedText* _changeMessage;
  Tween stopping_;
};
