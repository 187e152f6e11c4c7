#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = U'\ufffd';

// Reads the character that begins at `byte`, and moves `byte` past it. A byte that begins no valid sequence gives the
// replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& byte);
std::string EncodeUtf8(char32_t code);

// Knows the capitals of the Western European and the Cyrillic alphabets.
std::string ToLowerCase(std::string_view text);

int CountCharacters(std::string_view text);
// Without the white space at both ends, be it ASCII's or any other of Unicode's.
std::string_view TrimWhiteSpace(std::string_view text);
