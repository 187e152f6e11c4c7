/*
 * Formats times and decimal numbers for display. The `int` and `float` forms of `ToTimeString`
 * hand over to the 64-bit one, and `ToRoundedString` asks `GetDecimalDigitsCount` how many
 * decimals to print.
 */
#include "gamedata/utils/number_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/math.h"

namespace NumberExtensions {

std::string ToTimeString(std::int64_t seconds, bool alwaysShowHours) {
  const std::chrono::seconds total(std::max<std::int64_t>(seconds, 0));
  const auto days = std::chrono::floor<std::chrono::days>(total);
  // With the whole days taken off, the hours stay below 24: 90061 seconds give one day and
  // 01:01:01.
  const std::chrono::hh_mm_ss time(total - days);

  std::string text;
  if (days.count() > 0) text += fmt::format("{}D ", days.count());
  if (time.hours().count() > 0 || alwaysShowHours) text += fmt::format("{:02}:", time.hours().count());
  return text + fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

std::string ToTimeString(int seconds, bool alwaysShowHours) {
  return ToTimeString(std::int64_t{seconds}, alwaysShowHours);
}

std::string ToTimeString(float seconds, bool alwaysShowHours) {
  return ToTimeString(Truncate(seconds), alwaysShowHours);
}

std::string ToRoundedString(float value) { return fmt::format("{:.{}f}", value, GetDecimalDigitsCount(value)); }

int GetDecimalDigitsCount(float value) {
  // A float holds seven digits. What lies beyond is the noise of sums like 0.1 + 3 * 0.2, not for the player's eyes.
  constexpr int kSignificantDigits = 7;
  // The general format drops trailing zeros, so the digits left after the point are those that the
  // value needs.
  const std::string general = fmt::format("{:.{}g}", value, kSignificantDigits);

  const std::size_t exponentAt = std::min(general.find('e'), general.size());
  const std::size_t point = general.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(exponentAt - point - 1);
  const int exponent = exponentAt == general.size() ? 0 : std::stoi(general.substr(exponentAt + 1));
  // An exponent moves the point: "1.5e-05" has 1 decimal and exponent -5, which makes 6, as in
  // 0.000015. For "1.5e+07" the result would be -6, so it stops at 0.
  return std::max(decimals - exponent, 0);
}

}  // namespace NumberExtensions
