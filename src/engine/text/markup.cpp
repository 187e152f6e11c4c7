/*
 * Reads a text and its tags together. Next first lets SkipTag consume the tags at the current
 * byte, which Obey turns into opened or closed values. It then decodes one character and gives it
 * the innermost open values, or the style's weight and size where no tag sets them.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace {

constexpr float kLargestTagSize = 400;

// What follows `prefix` in a tag that begins with it; otherwise nothing.
std::string_view After(std::string_view tag, std::string_view prefix) {
  return tag.starts_with(prefix) ? tag.substr(prefix.size()) : std::string_view();
}

std::optional<Color> ColorIn(std::string_view tag) {
  const std::string_view digits = After(tag, "color=#");
  const bool isHex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
  // An empty remainder passes the hex test and is refused by its length.
  if (!isHex || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  return Color::FromText(After(tag, "color="));
}

std::optional<float> SizeIn(std::string_view tag) {
  const std::string_view number = After(tag, "size=");
  const char* const end = number.data() + number.size();
  float size = 0;
  // The whole value must be a number, so 12px is refused. One out of range leaves size at 0, which
  // fails the last test.
  if (number.empty() || std::from_chars(number.data(), end, size).ptr != end || !(size > 0)) return std::nullopt;
  return std::min(size, kLargestTagSize);
}

}  // namespace

std::optional<StyledCharacter> MarkupReader::Next() {
  while (style_.hasMarkup && SkipTag()) continue;
  if (byte_ >= text_.size()) return std::nullopt;
  const std::size_t start = byte_;
  const char32_t code = DecodeUtf8(text_, byte_);
  return StyledCharacter{Fonts::Find(code == '\t' ? ' ' : code, weights_.Innermost().value_or(style_.weight)), start,
                         sizes_.Innermost().value_or(style_.size), colors_.Innermost()};
}

bool MarkupReader::SkipTag() {
  if (byte_ >= text_.size() || text_[byte_] != '<') return false;
  const std::size_t end = text_.find('>', byte_);
  // On failure byte_ stays put, so Next reads the '<' as an ordinary character, and later tags
  // still get their chance.
  if (end == std::string_view::npos || !Obey(text_.substr(byte_ + 1, end - byte_ - 1))) return false;
  byte_ = end + 1;
  return true;
}

bool MarkupReader::Obey(std::string_view tag) {
  if (tag == "b") {
    weights_.Open(TextStyle::Weight::Black);
  } else if (const std::optional<Color> color = ColorIn(tag)) {
    colors_.Open(*color);
  } else if (const std::optional<float> size = SizeIn(tag)) {
    sizes_.Open(*size);
  } else if (tag == "/b") {
    // With nothing open, Close changes nothing, yet the tag still vanishes from the text.
    weights_.Close();
  } else if (tag == "/color") {
    colors_.Close();
  } else if (tag == "/size") {
    sizes_.Close();
  } else {
    return false;
  }
  return true;
}
