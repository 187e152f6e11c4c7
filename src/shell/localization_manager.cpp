#include "shell/localization_manager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/preferences.h"
#include "engine/text/fonts.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"

namespace {

struct Language {
  std::string_view code;
  std::string_view nameKey;
  Fonts::Script script = Fonts::Script::Japanese;
};

constexpr std::array<Language, LocalizationManager::kLanguageCount> kLanguages{{
    {"ru", "Russian_Key"},
    {"en", "English_Key"},
    {"es", "Espanol_Key"},
    {"de", "Deutsch_Key"},
    {"uk", "Ukrainian_Key"},
    {"fr", "French_Key"},
    {"pt", "Portuguese_Key"},
    {"ja", "Japanese_Key"},
    {"ko", "Korean_Key", Fonts::Script::Korean},
    {"zh", "Chinese_Key", Fonts::Script::Chinese},
}};

constexpr const char* kLanguagePreference = "SelectedLanguage";

const LocalizationManager::Table& ShippedTable() {
  static const auto table = LocalizationManager::ParseTable(ReadFile(Folders::Build() / "text/localization.xml"));
  return table;
}

}  // namespace

LocalizationManager::LocalizationManager(std::string_view deviceLanguage) {
  if (localization) return;
  const int stored = Preferences::GetInt(kLanguagePreference, -1);
  if (0 <= stored && stored < kLanguageCount) {
    SelectedLanguage = static_cast<LanguageType>(stored);
    Fonts::SetPreferredScript(kLanguages[stored].script);
  } else {
    SetInitialLanguage(deviceLanguage);
  }
  localization = &ShippedTable();
}

LocalizationManager::~LocalizationManager() { localization = nullptr; }

std::string LocalizationManager::GetTranslate(std::string_view key, int languageId) {
  std::string text(key);
  if (!localization) return text;
  if (languageId == kSelected) languageId = static_cast<int>(SelectedLanguage);
  const auto entry = localization->find(text);
  if (entry == localization->end() || languageId < 0 || languageId >= std::ssize(entry->second)) return text;
  const std::string& translation = entry->second[languageId];
  return translation.empty() ? text : translation;
}

// One pass, so that braces inside a value, such as a player's name, are left alone.
std::string LocalizationManager::Substitute(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                               pattern[1] - '0' < std::ssize(values);
    text += isPlaceholder ? std::string_view(values[pattern[1] - '0']) : pattern.substr(0, 1);
    pattern.remove_prefix(isPlaceholder ? 3 : 1);
  }
  return text;
}

void LocalizationManager::ChangeLanguage(LanguageType newLang) {
  if (newLang == SelectedLanguage) return;
  SetLanguage(newLang);
  // The menus and the popup layer exist only in a full scene; a tool or a test may change the language without them.
  if (UIController::Instance != nullptr) {
    UIController::Instance->UpdateDeckSelectionPanels(UIController::kCurrentDeck);
    UIController::Instance->UpdateTheFightMenu();
    UIController::Instance->UpdateCardsMenu();
  }
  if (PopupManager::Instance != nullptr) PopupManager::Instance->UpdateSettingsWindow();
}

void LocalizationManager::SetLanguage(LanguageType language) {
  SelectedLanguage = language;
  Fonts::SetPreferredScript(kLanguages.at(static_cast<std::size_t>(language)).script);
  Preferences::SetInt(kLanguagePreference, static_cast<int>(language));
  OnLanguageChange.Raise();
}

std::string_view LocalizationManager::LanguageNameKey(LanguageType language) {
  return kLanguages.at(static_cast<std::size_t>(language)).nameKey;
}

LocalizationManager::Table LocalizationManager::ParseTable(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw std::invalid_argument(fmt::format("The text table is malformed: {}", result.description()));
  if (!document.child("Keys")) throw std::invalid_argument("The text table has no Keys element");

  Table table;
  for (const pugi::xml_node entry : document.child("Keys").children()) {
    std::vector<std::string> translations;
    for (const pugi::xml_node text : entry.child("Translates").children())
      translations.emplace_back(text.child_value());
    table[entry.attribute("Name").value()] = std::move(translations);
  }
  return table;
}

void LocalizationManager::SetInitialLanguage(std::string_view deviceLanguage) {
  const auto* const found = std::ranges::find(kLanguages, deviceLanguage, &Language::code);
  SetLanguage(found == kLanguages.end() ? LanguageType::ENGLISH
                                        : static_cast<LanguageType>(found - kLanguages.begin()));
}
