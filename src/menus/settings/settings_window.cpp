/*
 * Builds the settings popup and runs the sign-in that starts from it. The constructor lays out the
 * rows and connects the handlers; UpdateUI then writes whatever varies, and runs again after a
 * change. ConnectionButtonClick raises _authenticationProcess, which stays up through the sign-in
 * and the choice between two games, until AuthenticationFailed, EndChoice or a new Show lowers it.
 * The answer arrives in SaveDataLoaded, which either asks the player to choose or keeps the
 * current game at once.
 */
#include "menus/settings/settings_window.h"

#include "core/json.h"
#include "core/time.h"
#include "engine/text/utf8.h"
#include "gamedata/player_data.h"
#include "gamedata/save/save_controller.h"
#include "gamedata/utils/currency_extensions.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics_controller.h"
#include "services/authentification.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/icon_text.h"

namespace {

constexpr float kIconSize = 68;
constexpr float kButtonWidth = 216;
constexpr float kButtonTypeSize = 28;
constexpr TextStyle kRowTitle = Theme::kHeading.Left();

// A sunken card of rows.
Column& AddCard(Widget& body) {
  auto& well = body.Add<Image>(At::Size(kFill, kAuto), "ui/well");
  well.SetPadding({20, 16});
  return well.Add<Column>(At::Top(kFill, kAuto), Theme::kGap);
}

// An icon, a title over room for details, and a button.
struct SettingRow {
  // The widgets belong to the card and outlast this struct, which merely hands back the two that
  // callers go on to use; a temporary SettingRow is therefore enough. Rows whose caption varies
  // leave buttonKey out, and UpdateUI sets it.
  SettingRow(Widget& card, Picture icon, std::string_view titleKey, std::string name, Picture face,
             std::string_view buttonKey = {}) {
    auto& row = card.Add<Row>(At::Size(kFill, kAuto), Theme::kMargin);
    row.Add<Image>(At::Size(kIconSize, kIconSize), icon);
    details = &row.Add<Column>(At::Size(kFill, kAuto), 4);
    details->Add<LocalizedText>(At::Size(kFill, 38), titleKey, kRowTitle);
    button = &row.Add<TextButton>(At::Size(kButtonWidth, Theme::kTouchSize).Named(std::move(name)), face, buttonKey,
                                  kButtonTypeSize);
  }

  Column* details;
  TextButton* button;
};

void ShowSwitch(TextButton& button, bool isOn) {
  button.SetPicture(isOn ? Theme::kBuyButton : Theme::kIdleButton);
  button.content.SetIcon(isOn ? "icons/check" : "icons/close");
  button.content.caption.Localize(isOn ? "On_Key" : "Off_Key");
}

}  // namespace

void PopupManager::ShowSettingsWindow() { ShowWindow(WindowIn<SettingsWindow>(Slot::settings)); }

void PopupManager::UpdateSettingsWindow() {
  // With no settings window in existence there is nothing to refresh, and the call does nothing.
  if (SettingsWindow::Instance) SettingsWindow::Instance->UpdateUI();
}

SettingsWindow::SettingsWindow()
    : PopupWindow({.captionKey = "Settings_Key", .width = 664}), setup_(LoadAsset<Setup>("settings_window")) {
  BuildPreferences();
  BuildAccount();
  BuildSharing();
  gameVersion = &Body().Add<Label>(At::Size(kFill, 26).Named("version"), "", Theme::kLabel);

  Authentification::OnManualSignInFailed.Connect(*this, &SettingsWindow::AuthenticationFailed);
  SaveController::OnReadForSettings.Connect(*this, &SettingsWindow::SaveDataLoaded);
}

void SettingsWindow::BuildPreferences() {
  Column& card = AddCard(Body());
  music_ = SettingRow(card, "icons/music", "Music_Key", "music", Theme::kBuyButton).button;
  music_->OnClick.Connect(*this, &SettingsWindow::MusicButtonClick);
  sfx_ = SettingRow(card, "icons/sound", "Sounds_Key", "sounds", Theme::kBuyButton).button;
  sfx_->OnClick.Connect(*this, &SettingsWindow::SFXButtonClick);
  const SettingRow language(card, "icons/globe", "Language_Key", "choose_language", Theme::kSelectButton);
  language.button->OnClick.Connect(*this, &SettingsWindow::ChooseLanguageClick);
  languageTxt = &language.button->content.caption;
}

void SettingsWindow::BuildAccount() {
  const SettingRow account(AddCard(Body()), "icons/cloud", "Account_Key", "connection", Theme::kMainButton);
  // The height is fixed, so a hint of another length does not move the rows below.
  accountHint_ = &account.details->Add<LocalizedText>(At::Size(kFill, 84).Named("account_hint"), "",
                                                      Theme::kLabel.Left().Top().Wrapped());
  connection_ = account.button;
  connection_->OnClick.Connect(*this, &SettingsWindow::ConnectionButtonClick);
}

void SettingsWindow::BuildSharing() {
  Column& card = AddCard(Body());
  const SettingRow share(card, "icons/gift", "Share_Caption_Key", "share", Theme::kSpecialButton, "Share_Key");
  share.button->OnClick.Connect(*this, &SettingsWindow::ShareClick);
  const std::string reward = CurrencyExtensions::ToGroupedFormat(PlayerData::InitDataValues.SharingCrystalsReward);
  shareRewardPanel =
      &share.details->Add<IconText>(At::Left().Named("share_reward"), "icons/crystal", reward, Theme::kValue);
  // This row and the reward above it are never shown together: UpdateUI switches on one or the
  // other by whether the reward has been given.
  auto& taken = share.details->Add<Row>(At::Left().Named("reward_got"), 6);
  taken.Add<Image>(At::Size(34, 34), "icons/check");
  taken.Add<LocalizedText>(At::Size(), "Share_Reward_Got_Key", Theme::kLabel.Colored(Theme::kGain));
  rewardGotPanel = &taken;

  SettingRow(card, "icons/friendship", "Community_Key", "community", Theme::kSelectButton, "Community_Join_Key")
      .button->OnClick.Connect(*this, &SettingsWindow::CommunityClick);
}

void SettingsWindow::Show(Action showCallback, Action hideCallback) {
  // The window can be left while a sign-in is still unanswered. Without this reset it would open
  // again with most of its buttons dead.
  _authenticationProcess = false;
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  UpdateUI();
}

// Reads the current state afresh and changes none of it, so handlers change the state first and
// call this after. It also replaces the "Signing_In_Key" hint once a sign-in has ended.
void SettingsWindow::UpdateUI() {
  gameVersion->SetText(fmt::format("{}: {}", ToLowerCase(LocalizationManager::GetTranslate("Version_Key")),
                                   PlayerDataValues::GameVersion()));
  ShowSwitch(*music_, SoundsManager::IsMusicEnabled);
  ShowSwitch(*sfx_, SoundsManager::IsSFXEnabled);
  languageTxt->Localize(LocalizationManager::CurrentLanguageNameKey());

  const bool isSignedIn = Authentification::Authenticated;
  connection_->SetPicture(isSignedIn ? Theme::kIdleButton : Theme::kMainButton);
  connection_->content.caption.Localize(isSignedIn ? "Signed_In_Key" : "Sign_In_Key");
  accountHint_->Localize(isSignedIn ? "Account_Cloud_Hint_Key" : "Account_Guest_Hint_Key");

  shareRewardPanel->SetActive(!PlayerData::HasGotShareReward);
  rewardGotPanel->SetActive(PlayerData::HasGotShareReward);
}

void SettingsWindow::MusicButtonClick() {
  if (_authenticationProcess) return;
  SoundsManager::ChangeMusicState();
  UpdateUI();
}

void SettingsWindow::SFXButtonClick() {
  if (_authenticationProcess) return;
  SoundsManager::ChangeSFXState();
  UpdateUI();
}

void SettingsWindow::ChooseLanguageClick() const {
  if (!_authenticationProcess) PopupManager::Instance->ShowLanguageChooseWindow();
}

void SettingsWindow::CommunityClick() const { Platform::Instance->device.OpenLink(setup_._communityUrl); }

// A sign-in under way holds the window, but not for good: one that has not answered for a while may never answer, and
// the player can then leave. An answer that comes later still ends the sign-in, over the menu.
void SettingsWindow::CloseClick() {
  // For example, with a sign-in begun at 100 seconds, a press at 109 is ignored and one at 110
  // closes the window.
  if (!_authenticationProcess || Time::Real() - signInStart_ >= kSignInPatience) Hide();
}

void SettingsWindow::ShareClick() {
  // Runs when the device answers, not when the button is pressed. Without a target nothing is
  // given or reported.
  const auto onAnswer = [this](const Result<std::string>& target) {
    if (!target) return;
    // The panel's centre is taken while the panel can still be showing; UpdateUI hides it once the
    // reward counts as given.
    PlayerData::GiveShareReward(shareRewardPanel->CanvasRect().Center());
    UpdateUI();
    AnalyticsController::OnShared(*target);
  };
  Platform::Instance->device.Share(LocalizationManager::GetTranslate("Share_Message_Key"),
                                   PlayerData::InitDataValues.StoreLink, {*this, onAnswer});
}

void SettingsWindow::ConnectionButtonClick() {
  if (_authenticationProcess) return;
  // For a player already signed in the button opens the logout information instead, and the flag
  // stays down.
  if (Authentification::Authenticated) return PopupManager::Instance->ShowLogoutInfoWindow();
  // Raised before the login call: an answer arriving within that call would otherwise lower the
  // flag first, and it would then be raised with nothing left to lower it.
  _authenticationProcess = true;
  signInStart_ = Time::Real();
  accountHint_->Localize("Signing_In_Key");
  Authentification::Instance->LoginAndGrabCloudSave();
}

void SettingsWindow::AuthenticationFailed() {
  _authenticationProcess = false;
  UpdateUI();
}

void SettingsWindow::SaveDataLoaded(bool dataExists) {
  // The flag stays up on this path, since the choice is still to be made, and ApplyCloudData or
  // SaveCurrentData ends it. Once no restores remain, a cloud game is no longer offered and the
  // current one is saved without asking. With an amount of 3, that happens after three cloud games
  // have been loaded.
  if (dataExists && setup_._saveRestoreAmount > 0) return PopupManager::Instance->ShowSaveDataDifferencesWindow();
  SaveCurrentData();
}

// Asked for before the choice releases the uploads, which then counts the chosen game as unsent until it is sent.
void SettingsWindow::SaveCurrentData() {
  SaveController::ScheduleSave();
  EndChoice();
}

// The sign-in is remembered first, so that a game killed half-way through the writing reads the cloud's again.
void SettingsWindow::ApplyCloudData() {
  Authentification::SaveGamesServicesLoginMethod();
  SaveController::ForgetMarks();
  PlayerData::Load(*SaveController::SaveData);
  // Counts loads of the cloud's game alone; keeping the current one costs nothing. The count lives
  // in this window's own copy of the setup.
  --setup_._saveRestoreAmount;
  EndChoice();
}

// Only now may the cloud's game be written, or be loaded by the next start.
void SettingsWindow::EndChoice() {
  _authenticationProcess = false;
  SaveController::ReleaseUploads();
  // ApplyCloudData has done this already, but SaveCurrentData has not, and both end here.
  Authentification::SaveGamesServicesLoginMethod();
  UpdateUI();
  // Also reached when no choice was offered, straight from SaveDataLoaded.
  PopupManager::Instance->HideCloudSaveWindows();
}
