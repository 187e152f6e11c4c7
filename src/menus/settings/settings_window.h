#pragma once

#include <string>

#include "core/record.h"
#include "core/single.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

// The switches for music and effects, the language, the account, sharing the game, and the community's link.
//
// Signing in from here may find a game in the cloud. The window then stays open, and ignores most of its buttons,
// until the player has chosen between that game and the current one.
class SettingsWindow final : public PopupWindow, public Single<SettingsWindow> {
 public:
  SettingsWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void UpdateUI();

  // The two ends of the choice.
  void ApplyCloudData();
  void SaveCurrentData();

 private:
  // assets/data/settings_window.json
  struct Setup {
    std::string _communityUrl;
    int _saveRestoreAmount = 3;  // How often in one run the cloud's game may replace the current one.
    RECORD(Setup, _communityUrl, _saveRestoreAmount)
  };

  void BuildPreferences();
  void BuildAccount();
  void BuildSharing();

  void MusicButtonClick();
  void SFXButtonClick();
  void ChooseLanguageClick() const;
  void CommunityClick() const;
  void CloseClick() override;
  void ShareClick();
  void ConnectionButtonClick();

  void AuthenticationFailed();
  void SaveDataLoaded(bool dataExists);
  void EndChoice();

  Setup setup_;
  bool _authenticationProcess = false;
  // Seconds of real time, from which a sign-in that has not answered no longer keeps the window open.
  static constexpr double kSignInPatience = 10;
  double signInStart_ = 0;
  TextButton* music_;
  TextButton* sfx_;
  LocalizedText* languageTxt;
  LocalizedText* accountHint_;
  TextButton* connection_;
  Widget* shareRewardPanel;
  Widget* rewardGotPanel;
  Label* gameVersion;
};
