#include "engine/text/text_layout.h"

#include <linebreak.h>

namespace {

// As shares of the size. Capitals stand in the middle between a line's ascent and descent.
constexpr float kAscent = 0.93f;
constexpr float kDescent = 0.22f;
constexpr float kLineGap = 0.13f;
// In pixels: a text fits the box that was made from its own measure, whatever was rounded on the way.
constexpr float kFitTolerance = 0.51f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

bool IsHangul(char32_t code) { return U'가' <= code && code <= U'힣'; }

// The library allows two kinds of break that readers would not: inside a Korean word, and before a Japanese long
// vowel mark or small kana.
bool IsBadBreak(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return true;
  return before > ' ' && (IsHangul(before) || IsHangul(after));
}

bool IsAsianLetter(char32_t code) {
  return (U'\u3040' <= code && code <= U'\u30ff') || (U'\u3400' <= code && code <= U'\u9fff') ||
         (U'\uf900' <= code && code <= U'\ufaff') || IsHangul(code);
}

// Marks that close what stands before them, and so never count as a character of their own.
bool IsClosingMark(char32_t code) {
  constexpr std::u32string_view kClosing = U"。、，．！？：；）」』】〕〉》…‥・.,!?:;)]}%";
  return kClosing.find(code) != std::u32string_view::npos;
}

// What is too long for its box shows its beginning, whatever the alignment.
float Offset(Align align, float room, float used) {
  if (align == Align::Start || std::isinf(room) || used > room) return 0;
  return align == Align::Center ? (room - used) / 2 : room - used;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
  outline_ = style.outline;
  byteCount_ = text.size();
  Measure(text, style);
  if (style.wraps) FindLineEnds();

  // Shrinking goes by whole pixels, so that texts share their glyphs' rasters. Words break only as a last resort.
  const float smallest = std::max(1.0f, std::ceil(style.size * style.smallestShare));
  for (float size = style.size;; size = std::max(smallest, std::ceil(size) - 1)) {
    const bool isSmallest = !(size > smallest);
    const float share = size == style.size ? 1 : size / style.size;
    const Vec2 room = (box + kFitTolerance) / share;
    BreakIntoRows(style.wraps ? room.x : kUnbounded, style.size, isSmallest);
    fits_ = size_.x <= room.x && size_.y <= room.y;
    if (fits_ || isSmallest) return Place(style, box, share);
  }
}

float TextLayout::XOfByte(std::size_t byte) const {
  const auto next = std::ranges::lower_bound(characters_, byte, {}, &Character::byte);
  return next == characters_.end() ? endX_ : next->pen.x;
}

std::size_t TextLayout::ByteAtX(float x) const {
  const auto next = std::ranges::find_if(characters_, [x](const Character& character) {
    return x < character.pen.x + character.advance * character.size / 2;
  });
  return next == characters_.end() ? byteCount_ : next->byte;
}

void TextLayout::Measure(std::string_view text, const TextStyle& style) {
  characters_.clear();
  MarkupReader reader(text, style);
  while (true) {
    const std::optional<StyledCharacter> read = reader.Next();
    if (!read) break;
    const StyledCharacter& next = *read;
    Character character{next};
    if (next.glyph.code >= ' ') character.advance = Fonts::Advance(next.glyph);
    if (!characters_.empty() && !next.IsBlank() && !characters_.back().IsBlank()) {
      characters_.back().advance += Fonts::Kerning(characters_.back().glyph, next.glyph);
    }
    characters_.push_back(character);
  }
}

void TextLayout::FindLineEnds() {
  if (characters_.empty()) return;
  [[maybe_unused]] static const bool isInitialised = (init_linebreak(), true);
  static std::vector<utf32_t> codes;
  static std::vector<char> breaks;
  codes.clear();
  for (const Character& character : characters_) codes.push_back(character.glyph.code);
  breaks.resize(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    characters_[i].mayEndLine = breaks[i] <= LINEBREAK_ALLOWBREAK && !IsBadBreak(codes[i], codes[i + 1]);
  }
}

// Works at the text's full size.
void TextLayout::BreakIntoRows(float width, float textSize, bool mayBreakWords) {
  rows_.clear();
  size_ = {};
  static std::vector<std::size_t> ends;
  ends.clear();
  for (std::size_t begin = 0; ends.empty() || ends.back() < characters_.size(); begin = ends.back()) {
    ends.push_back(EndOfRow(begin, width, mayBreakWords));
    if (ends.size() > 1) KeepCompanyForLoneLastCharacter(ends, width);
  }
  for (std::size_t index = 0; index < ends.size(); ++index) {
    Row row{index == 0 ? 0 : ends[index - 1], ends[index]};
    float tallest = row.begin == row.end ? textSize : 0;
    float pen = 0;
    for (std::size_t i = row.begin; i < row.end; ++i) {
      const Character& character = characters_[i];
      pen += character.advance * character.size;
      tallest = std::max(tallest, character.size);
      // Blanks at the end of a wrapped line take no room; those that end the text do, for the caret's sake.
      if (!character.IsBlank() || (i + 1 == characters_.size() && pen <= width)) row.width = pen;
    }
    row.baseline = size_.y + tallest * (rows_.empty() ? kAscent : kLineGap + kAscent);
    size_ = {std::max(size_.x, row.width), row.baseline + tallest * kDescent};
    rows_.push_back(row);
  }
}

// A paragraph of Chinese, Japanese or Korean that ends in one character alone on its last line, with perhaps its
// full stop, reads as a slip. The line before gives up its last piece, as long as the last line still has room.
void TextLayout::KeepCompanyForLoneLastCharacter(std::vector<std::size_t>& ends, float width) const {
  const std::size_t last = ends.size() - 1;
  const std::size_t begin = ends[last - 1];
  const std::size_t end = ends[last];
  const bool endsParagraph = end == characters_.size() || characters_[end - 1].glyph.code == '\n';
  const std::size_t previousBegin = last >= 2 ? ends[last - 2] : 0;
  if (!endsParagraph || characters_[begin - 1].glyph.code == '\n') return;

  std::size_t letters = 0;
  bool isAsian = false;
  for (std::size_t i = begin; i < end; ++i) {
    const char32_t code = characters_[i].glyph.code;
    if (code <= ' ' || IsClosingMark(code)) continue;
    ++letters;
    isAsian = IsAsianLetter(code);
  }
  if (letters != 1 || !isAsian) return;

  for (std::size_t earlier = begin - 1; earlier > previousBegin; --earlier) {
    if (!characters_[earlier - 1].mayEndLine) continue;
    float pen = 0;
    for (std::size_t i = earlier; i < end; ++i) {
      if (characters_[i].glyph.code != '\n') pen += characters_[i].advance * characters_[i].size;
    }
    if (pen <= width) ends[last - 1] = earlier;
    return;
  }
}

std::size_t TextLayout::EndOfRow(std::size_t begin, float width, bool mayBreakWords) const {
  std::size_t lastBreak = begin;
  float pen = 0;
  for (std::size_t i = begin; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    if (character.glyph.code == '\n') return i + 1;
    pen += character.advance * character.size;
    if (pen > width && !character.IsBlank()) {
      if (lastBreak > begin) return lastBreak;
      if (mayBreakWords && i > begin) return i;
    }
    if (character.mayEndLine) lastBreak = i + 1;
  }
  return characters_.size();
}

void TextLayout::Place(const TextStyle& style, Vec2 box, float share) {
  size_ *= share;
  const float top = Offset(style.verticalAlign, box.y, size_.y);
  const float width = std::isinf(box.x) ? size_.x : box.x;
  for (const Row& row : rows_) {
    Vec2 pen(Offset(style.align, width, row.width * share), top + row.baseline * share);
    for (std::size_t i = row.begin; i < row.end; ++i) {
      Character& character = characters_[i];
      character.size *= share;
      character.pen = pen;
      pen.x += character.advance * character.size;
    }
    endX_ = pen.x;
  }
}
