#pragma once

#include <string>

namespace CurrencyExtensions {

// An amount as the player sees it, in every language: "1.234.567".
std::string ToGroupedFormat(int amount);
// The price of an upgrade: "1,500".
std::string ToCostFormat(int amount);

}  // namespace CurrencyExtensions
