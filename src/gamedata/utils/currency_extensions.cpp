/*
 * Writes an amount with a dot between its groups of three digits.
 */
#include "gamedata/utils/currency_extensions.h"

std::string CurrencyExtensions::ToGroupedFormat(int amount) {
  constexpr int kGroupSize = 3;
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Going from right to left keeps the remaining positions valid. Stopping at the first digit
  // turns -123456 into "-123.456", with no dot after the sign.
  for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) text.insert(at, 1, '.');
  return text;
}
