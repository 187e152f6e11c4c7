/*
 * Uses one window for two opposite questions, with the mode deciding the texts and what confirming
 * does. ShowIn sets the mode before each showing, and Confirm passes the decision on to
 * SettingsWindow, which does the actual work.
 */
#include "menus/settings/cloud_save_handling_window.h"

#include "menus/settings/settings_window.h"
#include "shell/popup_manager.h"
#include "shell/widgets/sunburst.h"

namespace {

// The mode is set every time, because the window may still carry the texts of the other question.
void ShowIn(CloudSaveHandlingWindow::Mode mode) {
  auto& window = PopupManager::Instance->WindowIn<CloudSaveHandlingWindow>(PopupManager::Slot::cloud_save);
  window.SetMode(mode);
  PopupManager::Instance->ShowWindow(window);
}

}  // namespace

void PopupManager::ShowSaveCurrentDataWindow() { ShowIn(CloudSaveHandlingWindow::Mode::SaveCurrent); }
void PopupManager::ShowLoadCloudSaveWindow() { ShowIn(CloudSaveHandlingWindow::Mode::LoadCloud); }

CloudSaveHandlingWindow::CloudSaveHandlingWindow()
    : PopupWindow({.captionKey = "Cloud_Save_Confirm_Caption_Key", .width = 620, .hasCloseButton = false}) {
  auto& emblem = Body().Add(At::Size(kFill, 150));
  emblem.Add<Sunburst>(At::Center(250, 250));
  emblem.Add<Image>(At::Center(128, 128), "icons/warning");
  AddMessageInWell();

  auto& buttons = Body().Add<Row>(At::Size(kFill, Theme::kButtonHeight), Theme::kMargin);
  buttons.Add<TextButton>(At::Fill().Named("cancel"), Theme::kIdleButton, "Cancel_Key")
      .OnClick.Connect(*this, &PopupWindow::Hide);
  // The caption is empty here and gets its text from SetMode.
  auto& confirm = buttons.Add<TextButton>(At::Fill().Named("confirm"), Theme::kMainButton, "");
  confirm.OnClick.Connect(*this, &CloudSaveHandlingWindow::Confirm);
  confirmCaption_ = &confirm.content.caption;
}

// Message, button caption and action must change together, or the player would confirm something
// other than what is written.
void CloudSaveHandlingWindow::SetMode(Mode mode) {
  _mode = mode;
  SetText(mode == Mode::LoadCloud ? "Load_Cloud_Data_Key" : "Save_Current_Data_Key");
  confirmCaption_->Localize(mode == Mode::LoadCloud ? "Load_Key" : "Save_Key");
}

// Needs a live SettingsWindow, as its instance is used without a check.
void CloudSaveHandlingWindow::Confirm() const {
  if (_mode == Mode::LoadCloud) {
    SettingsWindow::Instance->ApplyCloudData();
  } else {
    SettingsWindow::Instance->SaveCurrentData();
  }
}
