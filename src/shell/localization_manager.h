#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/signal.h"
#include "engine/scene/component.h"

// The table of every text in ten languages, and the language that the player reads.
class LocalizationManager : public Component {
 public:
  // The value is the translation's place in a table entry, and is what the preferences store.
  enum class LanguageType {
    RUSSIAN,
    ENGLISH,
    SPANISH,
    DEUTSCH,
    UKRAINIAN,
    FRENCH,
    PORTUGUESE,
    JAPANESE,
    KOREAN,
    CHINESE
  };
  static constexpr int kLanguageCount = 10;
  static constexpr int kSelected = -1;

  using LanguageChangeHandler = Signal<>;
  using Table = std::unordered_map<std::string, std::vector<std::string>>;

  static inline LanguageType SelectedLanguage = LanguageType::ENGLISH;
  static inline LanguageChangeHandler OnLanguageChange;

  // `deviceLanguage` is a code such as "de"; it decides the language of the first start.
  explicit LocalizationManager(std::string_view deviceLanguage);
  ~LocalizationManager() override;

  // The key itself when the table has no such translation.
  static std::string GetTranslate(std::string_view key, int languageId = kSelected);

  // The translation with the values in place of {0}, {1} and so on (see Fill).
  template <class... Values>
  static std::string Format(std::string_view key, const Values&... values) {
    return Substitute(GetTranslate(key), std::vector<std::string>{fmt::to_string(values)...});
  }
  static std::string Substitute(std::string_view pattern, std::span<const std::string> values);

  // A placeholder's name, such as "0" or "MAX_AMOUNT", and the text that takes its place.
  using Value = std::pair<std::string_view, std::string_view>;
  // The pattern with each {name} replaced by its value, and each {name|one:chest|other:chests} by the form that the
  // language's plural rules choose for the count that the value shows. A form left out reads as the "other" one, as
  // does a value that shows no count. Names without a value, and braces inside values, stay as they are.
  static std::string Fill(std::string_view pattern, std::span<const Value> values,
                          LanguageType language = SelectedLanguage);

  // The player's choice: also refreshes the texts that do not listen to `OnLanguageChange`.
  static void ChangeLanguage(LanguageType newLang);
  static void SetLanguage(LanguageType language);

  static std::string_view LanguageNameKey(LanguageType language);
  static std::string_view CurrentLanguageNameKey() { return LanguageNameKey(SelectedLanguage); }

  // Throws when the text is not a table.
  static Table ParseTable(std::string_view xml);

 private:
  static void SetInitialLanguage(std::string_view deviceLanguage);

  static inline const Table* localization = nullptr;
};
