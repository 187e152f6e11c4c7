#pragma once

#include <cstdint>
#include <string>

namespace NumberExtensions {

// "00:59", "01:02:05", "1D 01:01:01". Fractions of a second are cut off, and a time that has run out shows as zero.
std::string ToTimeString(std::int64_t seconds, bool alwaysShowHours = false);
std::string ToTimeString(int seconds, bool alwaysShowHours = false);
std::string ToTimeString(float seconds, bool alwaysShowHours = false);

// With as many decimals as the value needs: "2", "1.5", "0.25".
std::string ToRoundedString(float value);
int GetDecimalDigitsCount(float value);

}  // namespace NumberExtensions
