/*
 * Builds a popup of an emblem, a scrolling message and one confirming button, whose tap goes
 * through Click and so hides the window, unless the look asks it to stay open.
 */
#include "shell/popups/message_window.h"

#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

MessageWindow::MessageWindow(const Look& look)
    : PopupWindow({.captionKey = look.captionKey, .width = 620, .hasCloseButton = look.hasCloseButton}) {
  auto& emblem = Body().Add(At::Size(kFill, 150));
  emblem.Add<Sunburst>(At::Center(250, 250));
  picture_ = &emblem.Add<Image>(At::Center(128, 128).Named("picture"), look.picture);

  AddMessageInWell(look.textKey);

  Body()
      .Add<PlainTextButton>(At::Size(320, Theme::kButtonHeight).Named("ok"), Theme::kMainButton, look.buttonKey)
      .OnClick.Connect(
          *this, look.staysOpen ? look.onClick : [this] { Click(); });
  // Click looks this callback up at the tap, so a later SetClickCallback takes effect; the button
  // of a window that stays open is bound to look.onClick itself.
  SetClickCallback(look.onClick);
}

void MessageWindow::SetPicture(const Picture& picture) { picture_->SetPicture(picture); }
