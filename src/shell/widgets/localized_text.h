#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"

// A label that shows the translation of a key and follows the language by itself.
class LocalizedText : public Label {
 public:
  LocalizedText(std::string_view key, const TextStyle& style);

  // The values take the place of {0}, {1} and so on.
  template <class... Values>
  void Localize(std::string_view newKey, const Values&... values) {
    key_ = newKey;
    values_ = {fmt::to_string(values)...};
    OnLanguageChange();
  }

  // Shows a text that is not translated, such as a price, until the next `Localize`.
  void SetPlainText(std::string_view text);

 private:
  void OnLanguageChange();

  std::string key_;
  std::vector<std::string> values_;
};
