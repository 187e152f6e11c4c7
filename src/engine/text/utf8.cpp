#include "engine/text/utf8.h"

#include <boost/nowide/utf/utf.hpp>

#include <iterator>

namespace utf = boost::nowide::utf;

char32_t DecodeUtf8(std::string_view text, std::size_t& byte) {
  auto next = text.begin() + byte;
  const utf::code_point code = utf::utf_traits<char>::decode(next, text.end());
  if (code == utf::illegal || code == utf::incomplete) {
    ++byte;
    return kReplacementCharacter;
  }
  byte = next - text.begin();
  return code;
}

std::string EncodeUtf8(char32_t code) {
  std::string text;
  utf::utf_traits<char>::encode(code, std::back_inserter(text));
  return text;
}
