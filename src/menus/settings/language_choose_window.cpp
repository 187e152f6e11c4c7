/*
 * Builds one button with a check mark per language and keeps both in arrays indexed by the
 * language's number. MarkSelection redraws them all from the selected language, so no separate
 * record of the choice is kept here.
 */
#include "menus/settings/language_choose_window.h"

#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"

void PopupManager::ShowLanguageChooseWindow() { ShowWindow(WindowIn<LanguageChooseWindow>(Slot::language)); }

LanguageChooseWindow::LanguageChooseWindow() : PopupWindow({.captionKey = "Language_Key", .width = 620}) {
  auto& well = Body().Add<Image>(At::Size(kFill, kAuto), "ui/well");
  well.SetPadding({Theme::kMargin, 24});
  auto& grid = well.Add<Grid>(At::Top(kFill, kAuto), 2, Vec2(250, Theme::kButtonHeight), Vec2(Theme::kMargin));
  // Relies on the language values running from 0 to kLanguageCount - 1 without gaps, since they
  // serve as array indexes too.
  for (int i = 0; i < LocalizationManager::kLanguageCount; ++i) {
    const auto language = static_cast<LocalizationManager::LanguageType>(i);
    auto& button = grid.Add<TextButton>(At::Fill().Named("option"), Theme::kSelectButton,
                                        LocalizationManager::LanguageNameKey(language), 30);
    // The language is captured by value, as the handler runs long after the loop has ended.
    button.OnClick.Connect(*this, [this, language] { ChooseLanguage(language); });
    buttons_[i] = &button;
    _selectedSprites[i] = &button.Add<Image>(At::TopRight(52, 52).Offset(12, -14).Named("selected"), "icons/check");
  }
}

// The marks are set at each showing, as the constructor does not set them.
void LanguageChooseWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  MarkSelection();
}

// The language changes first because MarkSelection reads it back; marking before hiding lets the
// new choice be seen as the window closes.
void LanguageChooseWindow::ChooseLanguage(LocalizationManager::LanguageType language) {
  LocalizationManager::ChangeLanguage(language);
  MarkSelection();
  Hide();
}

void LanguageChooseWindow::MarkSelection() {
  for (int i = 0; i < LocalizationManager::kLanguageCount; ++i) {
    const bool isSelected = i == static_cast<int>(LocalizationManager::SelectedLanguage);
    buttons_[i]->SetPicture(isSelected ? Theme::kMainButton : Theme::kSelectButton);
    _selectedSprites[i]->SetActive(isSelected);
  }
}
