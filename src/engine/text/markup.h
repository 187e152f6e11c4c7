#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

// A character of a text, as the style and the tags around it have set it.
struct StyledCharacter {
  bool IsBlank() const { return glyph.code <= ' ' || glyph.code == U'\u200b' || glyph.code == U'\u3000'; }

  Glyph glyph;
  // Where it begins in the text.
  std::size_t byte = 0;
  float size = 0;
  // From a tag.
  std::optional<Color> color;
};

// Reads a text character by character and obeys its tags, which may be nested. What only looks like a tag is text.
class MarkupReader {
 public:
  MarkupReader(std::string_view text, const TextStyle& style) : text_(text), style_(style) {}

  // Nothing at the end of the text.
  std::optional<StyledCharacter> Next();

 private:
  // The values of the open tags of one kind. Those nested too deeply have no effect.
  template <class T>
  class OpenTags {
   public:
    void Open(T value) {
      if (depth_ < values_.size()) values_[depth_] = value;
      ++depth_;
    }
    void Close() { depth_ -= depth_ > 0; }
    std::optional<T> Innermost() const {
      if (depth_ == 0) return std::nullopt;
      return values_[std::min(depth_, values_.size()) - 1];
    }

   private:
    std::array<T, 4> values_{};
    std::size_t depth_ = 0;
  };

  bool SkipTag();
  bool Obey(std::string_view tag);

  std::string_view text_;
  const TextStyle& style_;
  std::size_t byte_ = 0;
  OpenTags<TextStyle::Weight> weights_;
  OpenTags<Color> colors_;
  OpenTags<float> sizes_;
};
