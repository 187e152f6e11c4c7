#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/localization_manager.h"

// Which form of a word goes with a count, by the cardinal plural rules of each of the game's languages ("1 сундук",
// "2 сундука", "5 сундуков"). A text chooses among its forms with {N|one:chest|other:chests}; see
// LocalizationManager::Fill.
namespace PluralRules {

enum class Category { One, Few, Many, Other };

// A number as the player reads it: its whole part, and the digits after the decimal mark.
struct Operands {
  std::uint64_t integer = 0;
  int fractionDigits = 0;      // Visible ones, trailing zeros included: "1,50" has two.
  std::uint64_t fraction = 0;  // Those digits as a number: "1,50" gives 50.
};

// Reads an amount as the game shows it: "7", "-3", "2.000" (a dot groups thousands) or "1,5" (a comma marks the
// decimals). Anything else, such as "1:30" or "55K", is no count.
std::optional<Operands> Read(std::string_view shown);

Category Choose(LocalizationManager::LanguageType language, const Operands& number);

// "one", "few", "many" or "other", as a text names them; nothing for another word.
std::string_view Name(Category category);
std::optional<Category> FromName(std::string_view name);

}  // namespace PluralRules
