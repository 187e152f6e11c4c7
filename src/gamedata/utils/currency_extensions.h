#pragma once

#include <string>

namespace CurrencyExtensions {

// An amount as the player sees it, in every language: "1.234.567".
std::string ToGroupedFormat(int amount);

}  // namespace CurrencyExtensions
