/*
 * Plays the video and shows the message of the current change log on each showing, and lets the
 * video run on briefly after hiding. That delayed stop is the state that Show and Hide share.
 */
#include "menus/settings/change_log_window.h"

#include "engine/video/video_player.h"
#include "services/game_version_checker.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr Vec2 kVideoSize{576, 324};
constexpr float kStopDelay = 1;

}  // namespace

void PopupManager::ShowChangeLogWindow() { ShowWindow(WindowIn<ChangeLogWindow>(Slot::change_log)); }

ChangeLogWindow::ChangeLogWindow() : PopupWindow({.captionKey = "Change_Log_Caption_Key", .width = 664}) {
  auto& frame = Body().Add<Image>(At::Size(kFill, kVideoSize.y + 2 * Theme::kGap), "ui/well");
  frame.Add<Sunburst>(At::Center(kVideoSize.y, kVideoSize.y));
  frame.Add<Image>(At::Center(200, 200), "brand/crest");
  _player = &frame.Add<VideoPlayer>(At::Center(kVideoSize.x, kVideoSize.y));

  _changeMessage = &AddMessageInWell();
  Body()
      .Add<PlainTextButton>(At::Size(320, Theme::kButtonHeight).Named("ok"), Theme::kMainButton, "Ok_Key")
      .OnClick.Connect(*this, &PopupWindow::Click);
}

void ChangeLogWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  GameVersionChecker::OnChangelogShown();
  // With no change log present, a default one supplies the message key and the video address.
  const auto log = GameVersionChecker::ChangeLog.value_or(GameVersionChecker::ChangeLogInfo());
  _changeMessage->Localize(log.MessageKey);
  // A stop still pending from the last Hide would otherwise cut off the new video when the window
  // is reopened within a second.
  stopping_.Stop();
  _player->Play(log.VideoUrl);
}

void ChangeLogWindow::Hide() {
  // A repeated Hide must not start the delay again.
  if (!IsOpened()) return;
  PopupWindow::Hide();
  stopping_ = Tween::After(*_player, kStopDelay, [this] { _player->Stop(); });
}
