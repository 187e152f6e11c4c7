#pragma once

#include <string_view>

#include "core/enum_names.h"

// The unit of a card's or a hero's attribute.
BOOST_DEFINE_ENUM_CLASS(AttributeMeasurement, NOTHING, TIME, PERCENT)

// What is written after a value of that unit.
inline std::string_view AppendixOf(AttributeMeasurement measure) {
  static constexpr std::array<std::string_view, 3> appendixes{"", "s", "%"};
  return appendixes.at(static_cast<int>(measure));
}
