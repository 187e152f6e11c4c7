/*
 * Lays out short texts and reads lines, sizes, colours and caret places from the result. Widths
 * are measured with the same fonts instead of written as numbers, so the cases do not hang on
 * exact glyph sizes. LaidOut makes the layout, WidthOf gives the room for a text, and LinesOf
 * rebuilds the lines from the placed characters.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"

namespace {

using testing::ElementsAre;

constexpr float kFree = std::numeric_limits<float>::infinity();
constexpr TextStyle kStyle = TextStyle().Sized(20).Left().Top();
// A smallest share of 1 forbids shrinking, so a text that is too wide has to break.
constexpr TextStyle kRigid = kStyle.Wrapped().With(&TextStyle::smallestShare, 1.0f);

TextLayout LaidOut(std::string_view text, const TextStyle& style = kStyle, Vec2 box = Vec2(kFree)) {
  TextLayout layout;
  layout.Set(text, style, box);
  return layout;
}

float WidthOf(std::string_view text) { return LaidOut(text).Size().x; }

// Characters on one baseline form a line. Since y grows downwards, the map's order is the order
// from top to bottom. Spaces and line breaks are characters too and show up in the strings.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::map<float, std::string> byBaseline;
  for (const auto& character : layout.Characters()) byBaseline[character.pen.y] += EncodeUtf8(character.glyph.code);
  std::vector<std::string> lines;
  for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
  return lines;
}

TEST(TextLayoutTest, LinesBreakWhereReadersOfEachLanguageExpect) {
  const struct {
    std::string_view text;
    // The box is exactly as wide as this text. A space at a line's end may hang over, so "one two
    // " fits into the room for "one two", while カード and 강화하기 move down whole although their first
    // characters would fit.
    std::string_view roomFor;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", "one two", {"one two ", "three"}},
      {"a\n\nb", "a wide box", {"a\n", "\n", "b"}},
      {"mmmmm", "mmm", {"mmm", "mm"}},
      {"竜のカード", "竜のカ", {"竜の", "カード"}},
      // The full stop stays with its character, and a last line of Japanese is not left one character alone.
      {"炎を吐く。", "炎を吐く", {"炎を", "吐く。"}},
      {"炎を吐く竜だ", "炎を吐く竜", {"炎を吐く", "竜だ"}},
      {"炎を吐く竜だ", "炎を吐く竜だ", {"炎を吐く竜だ"}},
      {"竜\n炎", "a wide box", {"竜\n", "炎"}},
      {"one two a", "one two", {"one two ", "a"}},
      {"카드 강화하기", "카드 강화하", {"카드 ", "강화하기"}},
  };
  for (const auto& [text, roomFor, lines] : cases) {
    const TextLayout layout = LaidOut(text, kRigid, {WidthOf(roomFor), kFree});
    EXPECT_EQ(LinesOf(layout), lines);
    EXPECT_TRUE(layout.Fits()) << text;
  }
}

TEST(TextLayoutTest, ShrinksNoMoreThanItMustAndRatherThanBreakAWord) {
  const float width = WidthOf("Verbesserung");
  const TextLayout shrunk = LaidOut("Verbesserung", kStyle.Wrapped(), {width * 0.76f, kFree});
  EXPECT_THAT(LinesOf(shrunk), ElementsAre("Verbesserung"));
  // 20 * 0.76 = 15.2 allows size 15, which makes the word 15 / 20 = 0.75 of its full width. It
  // shrinks although the style may wrap, as the word cannot break.
  EXPECT_FLOAT_EQ(shrunk.Characters()[0].size, 15);
  EXPECT_NEAR(shrunk.Size().x, width * 0.75f, 0.01f);

  const TextLayout tooLong = LaidOut("Verbesserung", kStyle, {width / 4, kFree});
  EXPECT_FALSE(tooLong.Fits());
  // A quarter of the width would need size 5, but shrinking stops at 9 and the text overflows.
  EXPECT_FLOAT_EQ(tooLong.Characters()[0].size, 9);

  const TextLayout low = LaidOut("one two three four five six", kStyle.Wrapped(), {width, 40});
  EXPECT_TRUE(low.Fits());
  EXPECT_EQ(LinesOf(low).size(), 2);
}

// A text too long for its box, even shrunk, shows its beginning; one that fits keeps its alignment.
TEST(TextLayoutTest, WhatOverflowsItsBoxStartsAtItsEdgeWhateverTheAlignment) {
  const float width = WidthOf("Verbesserung");
  for (const TextStyle& style : {kStyle.With(&TextStyle::align, Align::Center), kStyle.Right()}) {
    // Centred or right-aligned, the overflowing word would start left of the box at a negative x;
    // it must start at 0.
    EXPECT_FLOAT_EQ(LaidOut("Verbesserung", style, {width / 4, kFree}).Characters()[0].pen.x, 0);
    // With twice the room the word starts at half its width when centred and at its full width
    // when on the right, both past a quarter.
    EXPECT_GT(LaidOut("Verbesserung", style, {width * 2, kFree}).Characters()[0].pen.x, width / 4);
  }
  const TextStyle centred = kStyle.With(&TextStyle::verticalAlign, Align::Center).Wrapped();
  const TextLayout tall = LaidOut("one two three four five six seven eight", centred, {width, 20});
  EXPECT_FALSE(tall.Fits());
  EXPECT_GT(tall.Characters()[0].pen.y, 0) << "the first line's baseline stays inside the box";
  EXPECT_LT(tall.Characters()[0].pen.y, 20);
}

TEST(TextLayoutTest, TagsNestAndAnythingElseIsText) {
  const TextStyle bold = kStyle.With(&TextStyle::weight, TextStyle::Weight::Bold);
  const TextLayout layout = LaidOut("<color=#FF0000>a<color=#00ff00><size=40><b>b</b></size></color>c</color>d", bold);
  const auto characters = layout.Characters();
  ASSERT_THAT(LinesOf(layout), ElementsAre("abcd"));
  EXPECT_EQ(characters[1].color, Color::Hex(0x00ff00));
  EXPECT_EQ(characters[1].size, 40);
  EXPECT_EQ(characters[1].glyph.face, FontFace::Black);
  // Closing a tag brings back the values around it: c is red, of size 20 and bold again. d stands
  // outside every colour tag and so has no colour of its own.
  EXPECT_EQ(characters[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(characters[2].size, 20);
  EXPECT_EQ(characters[2].glyph.face, FontFace::Bold);
  EXPECT_EQ(characters[3].color, std::nullopt);

  // Tags with a bad value or without an end are shown as they were written.
  for (const char* text : {"1 < 2 > 0", "<color=#12>", "<size=big>", "<size=-4>", "<size=nan>", "<b"}) {
    EXPECT_THAT(LinesOf(LaidOut(text)), ElementsAre(text));
  }
  EXPECT_THAT(LinesOf(LaidOut("<b>me</b>", kStyle.WithoutMarkup())), ElementsAre("<b>me</b>"));
  // Each byte that is not valid UTF-8 becomes one replacement character, so the cut-off sequence
  // at the end gives two. The literal is split because b would otherwise be read as a further hex
  // digit of \xff.
  EXPECT_THAT(LinesOf(LaidOut("a\xff"
                              "b\xe7\xab")),
              ElementsAre("a\ufffdb\ufffd\ufffd"));
}

TEST(TextLayoutTest, KernsAndFindsTheCaretByBytes) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.3f);
  EXPECT_NEAR(WidthOf("jn"), WidthOf("j") + WidthOf("n"), 0.05f);

  const TextLayout layout = LaidOut("aЖ竜 ", kStyle.Right(), {200, 30});
  // The characters take 1, 2, 3 and 1 bytes, so these are their starts and the end. One pixel
  // right of a caret must still lead back to it.
  for (const std::size_t byte : {0, 1, 3, 6, 7}) EXPECT_EQ(layout.ByteAtX(layout.XOfByte(byte) + 1), byte);
  EXPECT_NEAR(layout.XOfByte(7), 200, 0.01f);
  EXPECT_EQ(layout.ByteAtX(0), 0);
  // An empty text has a caret too, in the middle of the box with the default style.
  EXPECT_EQ(LaidOut("", TextStyle(), {200, 30}).XOfByte(0), 100);
}

TEST(FontsTest, FallsBackToThePreferredScript) {
  Fonts::SetPreferredScript(Fonts::Script::Chinese);
  // Chinese and Japanese share this code point but draw it differently, so only the preferred
  // script can decide. The setting is static and outlasts each layout.
  EXPECT_EQ(LaidOut("骨").Characters()[0].glyph.face, FontFace::Chinese);
  Fonts::SetPreferredScript(Fonts::Script::Japanese);
  EXPECT_EQ(LaidOut("骨").Characters()[0].glyph.face, FontFace::Japanese);
  EXPECT_TRUE(Fonts::HasGlyph(U'ї'));
  EXPECT_TRUE(Fonts::HasGlyph(U'한'));
  EXPECT_FALSE(Fonts::HasGlyph(U'\U0001f600'));
}

}  // namespace
