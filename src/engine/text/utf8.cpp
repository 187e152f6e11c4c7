/*
 * Converts between UTF-8 and code points with Boost.Nowide, and builds lower-casing, counting and
 * trimming on that. These walk the text alike: DecodeUtf8 moves their byte offset on by at least
 * one byte until it reaches the size, so malformed text ends the loop too.
 */
#include "engine/text/utf8.h"

#include <boost/nowide/utf/utf.hpp>

#include <iterator>

namespace utf = boost::nowide::utf;

char32_t DecodeUtf8(std::string_view text, std::size_t& byte) {
  auto next = text.begin() + byte;
  const utf::code_point code = utf::utf_traits<char>::decode(next, text.end());
  if (code == utf::illegal || code == utf::incomplete) {
    // The decoder may have read several bytes before it failed. Stepping over just one lets the
    // next call start right behind it, so a stray lead byte does not swallow a valid character.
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
      // No small letter lies in a later range, so going on after a match cannot shift twice.
      if (code >= range.first && code <= range.last) code += range.firstSmall - range.first;
    }
    lower += EncodeUtf8(code);
  }
  return lower;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (std::size_t byte = 0; byte < text.size(); ++count) DecodeUtf8(text, byte);
  return count;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::u32string_view kWhiteSpace =
      U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029"
      U"\u202f\u205f\u3000";
  // Text of nothing but white space leaves both at the size, which gives an empty view.
  std::size_t first = text.size();
  std::size_t end = text.size();
  for (std::size_t byte = 0; byte < text.size();) {
    const std::size_t start = byte;
    if (kWhiteSpace.find(DecodeUtf8(text, byte)) != std::u32string_view::npos) continue;
    first = std::min(first, start);
    end = byte;
  }
  return text.substr(first, end - first);
}
