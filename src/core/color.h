#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Red, green, blue and opacity, each from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }

  // "#rrggbb" or "#rrggbbaa"; anything else throws.
  static Color FromText(std::string_view text);
  std::string ToText() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};
