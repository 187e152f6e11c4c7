/*
 * Converts colours to and from hexadecimal text.
 */
#include "core/color.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "core/math.h"

Color Color::FromText(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The size is checked first, so empty text is never indexed. Stopping before the end means a
  // character was not a hex digit.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour such as #ffe95c", text));
  }
  // "#ffe95c80" splits into ffe95c and 0x80, an alpha of about 0.5.
  return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Hex(bits);
}

std::string Color::ToText() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}
