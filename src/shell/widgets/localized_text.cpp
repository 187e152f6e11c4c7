/*
 * Keeps a label's key and values, so that its text can be built anew at each change of language.
 */
#include "shell/widgets/localized_text.h"

#include "shell/localization_manager.h"

LocalizedText::LocalizedText(std::string_view key, const TextStyle& style) : Label("", style) {
  Localize(key);
  LocalizationManager::OnLanguageChange.Connect(*this, &LocalizedText::OnLanguageChange);
}

// This replaces the old key too, so a later change of language does not bring the former
// translation back.
void LocalizedText::SetPlainText(std::string_view text) { Localize("{0}", text); }

void LocalizedText::OnLanguageChange() {
  SetText(LocalizationManager::Substitute(LocalizationManager::GetTranslate(key_), values_));
}
