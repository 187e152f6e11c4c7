/*
 * Finds the plural form for a number that is given as display text. Read splits the text into
 * Operands, Choose applies the language's rules to them, and Name and FromName convert between a
 * Category and its word. Nothing here keeps state, and text that cannot be read gives an empty
 * optional.
 */
#include "shell/plural_rules.h"

#include <array>
#include <charconv>

namespace PluralRules {

namespace {

using Language = LocalizationManager::LanguageType;

// In the order of Category, because Name and FromName cast between a position here and the enum
// value.
constexpr std::array<std::string_view, 4> kNames{"one", "few", "many", "other"};
constexpr std::size_t kGroupDigits = 3;
constexpr std::uint64_t kMillion = 1'000'000;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::uint64_t> Number(std::string_view digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // An overflow of 64 bits and a leftover character both give nothing, so a partly read number
  // never counts.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "2.000.000" holds groups of three after the first; "1.5" does not, and reads as a decimal.
std::optional<std::string> Ungrouped(std::string_view whole) {
  std::string digits;
  std::size_t at = whole.find('.');
  // Refuses "1234.567", whose first dot is at 4, and also a text without a dot, as npos is above
  // the limit. The first group's characters are not checked here; Read does that on the joined
  // digits.
  if (at == 0 || at > kGroupDigits) return std::nullopt;
  digits = whole.substr(0, at);
  while (at != std::string_view::npos) {
    const std::string_view group = whole.substr(at + 1, kGroupDigits);
    if (group.size() != kGroupDigits || !AllDigits(group)) return std::nullopt;
    digits += group;
    // Steps from dot to dot: in "2.000.000" from 1 to 5 to 9, which is the length, so the result
    // is "2000000".
    at += 1 + kGroupDigits;
    if (at == whole.size()) break;
    if (whole[at] != '.') return std::nullopt;
  }
  return digits;
}

// Russian and Ukrainian share their rules.
Category EastSlavic(const Operands& n) {
  if (n.fractionDigits != 0) return Category::Other;
  const std::uint64_t last = n.integer % 10;
  const std::uint64_t lastTwo = n.integer % 100;
  if (last == 1 && lastTwo != 11) return Category::One;
  // The teens are the exception: 22 is Few, but 12 falls through to Many, just as 21 is One and 11
  // is Many.
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return Category::Few;
  return Category::Many;
}

// Spanish, French and Portuguese say "de" after a whole million: "1.000.000 de pièces".
bool WholeMillions(const Operands& n) { return n.fractionDigits == 0 && n.integer != 0 && n.integer % kMillion == 0; }

}  // namespace

std::optional<Operands> Read(std::string_view shown) {
  if (!shown.empty() && (shown.front() == '-' || shown.front() == '+')) shown.remove_prefix(1);
  Operands number;
  std::string_view whole = shown;
  if (const std::size_t comma = shown.find(','); comma != std::string_view::npos) {
    const std::string_view decimals = shown.substr(comma + 1);
    // A comma with nothing after it, as in "5,", is refused too, since AllDigits is false for an
    // empty text.
    const auto fraction = AllDigits(decimals) && decimals.size() <= 18 ? Number(decimals) : std::nullopt;
    if (!fraction) return std::nullopt;
    number.fractionDigits = static_cast<int>(decimals.size());
    number.fraction = *fraction;
    whole = shown.substr(0, comma);
  }
  std::string digits(whole);
  if (whole.find('.') != std::string_view::npos) {
    // Grouping is tried first, so "1.500" is 1500. "1.5" fails it and is read again as "1,5",
    // which has no dot left to repeat this step.
    if (const auto ungrouped = Ungrouped(whole)) {
      digits = *ungrouped;
    } else if (number.fractionDigits == 0 && whole.find('.') == whole.rfind('.')) {
      // A dot that groups nothing is a decimal mark.
      return Read(std::string(whole).replace(whole.find('.'), 1, ","));
    } else {
      return std::nullopt;
    }
  }
  if (!AllDigits(digits)) return std::nullopt;
  const auto integer = Number(digits);
  if (!integer) return std::nullopt;
  number.integer = *integer;
  return number;
}

Category Choose(Language language, const Operands& n) {
  const bool whole = n.fractionDigits == 0;
  switch (language) {
    case Language::ENGLISH:
    case Language::DEUTSCH: return n.integer == 1 && whole ? Category::One : Category::Other;
    case Language::SPANISH:
      // Tests the fraction's value and not its digits, so "1,0" is One here but Other in English.
      if (n.integer == 1 && n.fraction == 0) return Category::One;
      return WholeMillions(n) ? Category::Many : Category::Other;
    case Language::FRENCH:
    case Language::PORTUGUESE:
      // Only the whole part counts, so 0 and "1,5" are One as well.
      if (n.integer <= 1) return Category::One;
      return WholeMillions(n) ? Category::Many : Category::Other;
    case Language::RUSSIAN:
    case Language::UKRAINIAN: return EastSlavic(n);
    case Language::JAPANESE:
    case Language::KOREAN:
    case Language::CHINESE: return Category::Other;
  }
  return Category::Other;
}

std::string_view Name(Category category) { return kNames.at(static_cast<std::size_t>(category)); }

std::optional<Category> FromName(std::string_view name) {
  for (std::size_t at = 0; at < kNames.size(); ++at) {
    if (kNames[at] == name) return static_cast<Category>(at);
  }
  return std::nullopt;
}

}  // namespace PluralRules
