/*
 * Looks up texts by key and language, and fills values into them. The constructor settles the
 * language from the saved choice or the device, then points the shared table at the shipped one;
 * without a table, GetTranslate hands back the key. Fill replaces the placeholders of a pattern
 * and leaves the choice of a plural form to PluralForm. SetLanguage stores and announces a
 * language, and ChangeLanguage also refreshes the menus that exist.
 */
#include "shell/localization_manager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/preferences.h"
#include "engine/text/fonts.h"
#include "shell/plural_rules.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"

namespace {

struct Language {
  std::string_view code;
  std::string_view nameKey;
  // Rows that name no script get this one, whatever their language.
  Fonts::Script script = Fonts::Script::Japanese;
};

// A row's position is the number of its LanguageType, the number saved in the preferences and the
// place of its text in each table entry. Changing the order would give saved choices another
// meaning.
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
  // Parsed at the first call and kept until the program ends, so the pointer that the manager
  // takes stays valid.
  static const auto table = LocalizationManager::ParseTable(ReadFile(Folders::Build() / "text/localization.xml"));
  return table;
}

}  // namespace

LocalizationManager::LocalizationManager(std::string_view deviceLanguage) {
  if (localization) return;
  const int stored = Preferences::GetInt(kLanguagePreference, -1);
  // The default of -1 means that nothing is saved; a number outside the table is treated the same
  // way.
  if (0 <= stored && stored < kLanguageCount) {
    SelectedLanguage = static_cast<LanguageType>(stored);
    Fonts::SetPreferredScript(kLanguages[stored].script);
  } else {
    // This also saves the language it picks, so the device's language counts only while no valid
    // choice is stored.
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
  // An unknown key or a language that the entry has no text for gives the key itself, as does an
  // empty translation below.
  if (entry == localization->end() || languageId < 0 || languageId >= std::ssize(entry->second)) return text;
  const std::string& translation = entry->second[languageId];
  return translation.empty() ? text : translation;
}

std::string LocalizationManager::Substitute(std::string_view pattern, std::span<const std::string> values) {
  static constexpr std::array<std::string_view, 10> kNames{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<Value> named;
  // Values are named by position, so the first fills {0} and the tenth {9}; further ones are
  // ignored.
  for (std::size_t at = 0; at < values.size() && at < kNames.size(); ++at) named.emplace_back(kNames[at], values[at]);
  return Fill(pattern, named);
}

namespace {

// The form of {name|one:…|other:…} that goes with `count`: its own category's, else the "other" one, else the last.
std::string_view PluralForm(std::string_view forms, std::string_view count,
                            LocalizationManager::LanguageType language) {
  const auto number = PluralRules::Read(count);
  // A count that cannot be read as a number takes the "other" form.
  const PluralRules::Category wanted = number ? PluralRules::Choose(language, *number) : PluralRules::Category::Other;
  std::string_view other;
  std::string_view last;
  while (!forms.empty()) {
    const std::size_t bar = forms.find('|');
    const std::string_view form = forms.substr(0, bar);
    forms = bar == std::string_view::npos ? std::string_view() : forms.substr(bar + 1);
    const std::size_t colon = form.find(':');
    const auto category = PluralRules::FromName(form.substr(0, colon));
    last = colon == std::string_view::npos ? form : form.substr(colon + 1);
    // For "one:day|other:days", a wanted category of "one" returns "day" at once. If "few" is
    // wanted, neither form matches, and the "other" form "days" is returned after the loop.
    if (category == wanted) return last;
    if (category == PluralRules::Category::Other) other = last;
  }
  return other.empty() ? last : other;
}

}  // namespace

// One pass, so that braces inside a value, such as a player's name, are left alone.
std::string LocalizationManager::Fill(std::string_view pattern, std::span<const Value> values, LanguageType language) {
  std::string text;
  // "Level {0}!" with the value 7 takes three rounds: "Level " is copied, {0} becomes 7, and "!"
  // is copied.
  while (!pattern.empty()) {
    // Up to the next brace, the pattern is plain text.
    const std::size_t open = std::min(pattern.find('{', 1), pattern.size());
    // Only a brace at the front can open a placeholder. If nothing closes it, `inside` becomes a
    // lone brace, which the check below turns down, so the text is copied as it stands.
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const std::string_view inside = close == std::string_view::npos ? "{" : pattern.substr(1, close - 1);
    const std::size_t bar = inside.find('|');
    const auto value = inside.find('{') == std::string_view::npos
                           ? std::ranges::find(values, inside.substr(0, bar), &Value::first)
                           : values.end();
    if (value == values.end()) {
      text += pattern.substr(0, open);
      // The search for `open` began after the first character, so at least one is removed and the
      // loop must end, even at a brace that names no value.
      pattern.remove_prefix(open);
      continue;
    }
    text += bar == std::string_view::npos ? value->second : PluralForm(inside.substr(bar + 1), value->second, language);
    pattern.remove_prefix(close + 1);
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
  // Raised last, so that listeners asking for texts already get the new language.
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
    // Texts are taken by position, whatever their elements are called, so the file must list them
    // in the order of the language table.
    for (const pugi::xml_node text : entry.child("Translates").children())
      translations.emplace_back(text.child_value());
    // A repeated name replaces the earlier entry. An entry without translations gets an empty
    // list, for which GetTranslate returns the key.
    table[entry.attribute("Name").value()] = std::move(translations);
  }
  return table;
}

void LocalizationManager::SetInitialLanguage(std::string_view deviceLanguage) {
  // The code must match exactly: "de" finds row 3, while "de-DE" finds none and gives English.
  const auto* const found = std::ranges::find(kLanguages, deviceLanguage, &Language::code);
  SetLanguage(found == kLanguages.end() ? LanguageType::ENGLISH
                                        : static_cast<LanguageType>(found - kLanguages.begin()));
}
