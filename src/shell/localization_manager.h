#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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

  // The translation with the values in place of {0}, {1} and so on.
  template <class... Values>
  static std::string Format(std::string_view key, const Values&... values) {
    return Substitute(GetTranslate(key), std::vector<std::string>{fmt::to_string(values)...});
  }
  static std::string Substitute(std::string_view pattern, std::span<const std::string> values);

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
