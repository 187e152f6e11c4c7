#pragma once

#include <algorithm>
#include <string_view>

// An http or https address without blanks or control characters.
inline bool IsWebAddress(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}
