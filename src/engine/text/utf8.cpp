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

std::string ToLowerCase(std::string_view text) {
  struct Capitals {
    char32_t first, last, firstSmall;
  };
  static constexpr Capitals kCapitals[] = {{U'A', U'Z', U'a'}, {U'À', U'Ö', U'à'}, {U'Ø', U'Þ', U'ø'},
                                           {U'Ѐ', U'Џ', U'ѐ'}, {U'А', U'Я', U'а'}, {U'Ґ', U'Ґ', U'ґ'}};
  std::string lower;
  for (std::size_t byte = 0; byte < text.size();) {
    char32_t code = DecodeUtf8(text, byte);
    for (const Capitals& range : kCapitals) {
      if (code >= range.first && code <= range.last) code += range.firstSmall - range.first;
    }
    lower += EncodeUtf8(code);
  }
  return lower;
}
