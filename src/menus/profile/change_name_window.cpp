/*
 * Builds the window for a new name and carries the result to the player's data. Show prepares the
 * input and the hint at each opening; Confirm checks the text, takes the crystals, stores the name
 * and closes the window.
 */
#include "menus/profile/change_name_window.h"

#include "engine/text/utf8.h"
#include "engine/ui/controls/text_input.h"
#include "gamedata/player_data.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/game_skin.h"
#include "shell/widgets/sunburst.h"

namespace {

// In characters.
constexpr int kShortestName = 3;
constexpr int kLongestName = 16;

}  // namespace

void PopupManager::ShowNameChangeWindow() { ShowWindow(WindowIn<ChangeNameWindow>(Slot::change_name)); }

ChangeNameWindow::ChangeNameWindow() : PopupWindow({.captionKey = "Change_Name_Key", .width = 620}) {
  auto& emblem = Body().Add(At::Size(kFill, 130));
  emblem.Add<Sunburst>(At::Center(230, 230));
  emblem.Add<Image>(At::Center(112, 112), "icons/pencil");

  ControlSkin skin = GameSkin();
  skin.text = skin.text.Sized(36);
  nameInput = &Body().Add<TextInput>(At::Size(kFill, Theme::kTouchSize).Named("name_input"), skin);
  // The input itself keeps to the upper limit, so Confirm tests only the lower one.
  nameInput->characterLimit = kLongestName;
  hint_ = &Body().Add<LocalizedText>(At::Size(kFill, 30), "", Theme::kLabel);
  hint_->Localize("Name_Length_Key", kShortestName, kLongestName);

  auto& confirm = Body().Add<TextButton>(At::Size(340, 120).Named("confirm"), Theme::kBuyButton, "Ok_Key");
  confirm.content.SetPrice("icons/crystal", std::to_string(kCost));
  confirm.OnClick.Connect(*this, &ChangeNameWindow::Confirm);
}

void ChangeNameWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Clears what an earlier visit may have left: text that was typed but not confirmed, and the
  // hint's warning colour.
  nameInput->SetText(PlayerData::Name);
  nameInput->Focus();
  hint_->color = Theme::kLabelColor;
}

void ChangeNameWindow::Confirm() {
  // Trimmed before it is counted, and counted in characters, not bytes: two letters between spaces
  // make 2, fewer than 3, so the hint changes colour and the window stays open.
  const std::string_view newName = TrimWhiteSpace(nameInput->Text());
  if (CountCharacters(newName) < kShortestName) {
    hint_->color = Theme::kTooDear;
    return;
  }
  if (PlayerData::Crystals >= kCost) {
    PlayerData::SpendCrystals(kCost);
    PlayerData::SetName(std::string(newName), true);
  }
  Hide();
}
