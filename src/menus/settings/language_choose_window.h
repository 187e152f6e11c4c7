#pragma once

#include <array>

#include "shell/localization_manager.h"
#include "shell/popups/popup_window.h"

// A button for each language, with a mark on the one that is selected.
class LanguageChooseWindow final : public PopupWindow {
 public:
  LanguageChooseWindow();

  void Show(Action showCallback, Action hideCallback) override;

 private:
  void ChooseLanguage(LocalizationManager::LanguageType language);
  void MarkSelection();

  // By language.
  std::array<Image*, LocalizationManager::kLanguageCount> buttons_{};
  std::array<Image*, LocalizationManager::kLanguageCount> _selectedSprites{};
};
