/*
 * Checks plural forms in three stages: reading a shown amount into a number, choosing a category
 * for it in a language, and picking the matching form inside a text. The amounts are strings
 * because their written form matters: a dot can group thousands, a comma starts a fraction, and a
 * fraction can change the category.
 */
#include "shell/plural_rules.h"

#include <gmock/gmock.h>

#include "shell/localization_manager.h"

namespace {

using Language = LocalizationManager::LanguageType;
using PluralRules::Category;

// An amount that cannot be read counts as Other, the same fallback that a text takes for a value
// without a count.
Category Of(Language language, std::string_view shown) {
  const auto number = PluralRules::Read(shown);
  return number ? PluralRules::Choose(language, *number) : Category::Other;
}

TEST(PluralRules, EachLanguageChoosesTheFormsThatItsWritersUse) {
  // The Russian rows turn on the last two digits: 21 ends in 1 and is One, but 11 is Many, and 104
  // is Few while 114 is Many. "2.000" is two thousand and so Many, while "2.002" ends in 2 and is
  // Few. English "1,0" is Other although it equals one, because it shows a fraction digit.
  const struct {
    Language language;
    const char* shown;
    Category expected;
  } cases[] = {
      {Language::RUSSIAN, "1", Category::One},          {Language::RUSSIAN, "21", Category::One},
      {Language::RUSSIAN, "11", Category::Many},        {Language::RUSSIAN, "2", Category::Few},
      {Language::RUSSIAN, "104", Category::Few},        {Language::RUSSIAN, "12", Category::Many},
      {Language::RUSSIAN, "114", Category::Many},       {Language::RUSSIAN, "0", Category::Many},
      {Language::RUSSIAN, "2.000", Category::Many},     {Language::RUSSIAN, "2.002", Category::Few},
      {Language::RUSSIAN, "1,5", Category::Other},      {Language::UKRAINIAN, "3", Category::Few},
      {Language::UKRAINIAN, "111", Category::Many},     {Language::UKRAINIAN, "1.001", Category::One},
      {Language::ENGLISH, "1", Category::One},          {Language::ENGLISH, "1,0", Category::Other},
      {Language::ENGLISH, "0", Category::Other},        {Language::DEUTSCH, "1.000", Category::Other},
      {Language::FRENCH, "0", Category::One},           {Language::FRENCH, "1,5", Category::One},
      {Language::FRENCH, "2", Category::Other},         {Language::FRENCH, "1.000.000", Category::Many},
      {Language::PORTUGUESE, "0", Category::One},       {Language::PORTUGUESE, "2.000.000", Category::Many},
      {Language::SPANISH, "0", Category::Other},        {Language::SPANISH, "1", Category::One},
      {Language::SPANISH, "1.000.000", Category::Many}, {Language::SPANISH, "1.000.001", Category::Other},
      {Language::JAPANESE, "1", Category::Other},       {Language::KOREAN, "1", Category::Other},
      {Language::CHINESE, "2", Category::Other},
  };
  for (const auto& [language, shown, expected] : cases) {
    // Names are compared instead of the enum values, so a failure prints the category in words.
    EXPECT_EQ(PluralRules::Name(Of(language, shown)), PluralRules::Name(expected))
        << shown << " in language " << static_cast<int>(language);
  }
}

TEST(PluralRules, ReadsAmountsAsTheGameShowsThemAndNothingElse) {
  const auto grouped = PluralRules::Read("1.234.567");
  ASSERT_TRUE(grouped);
  EXPECT_EQ(grouped->integer, 1234567u);
  EXPECT_EQ(grouped->fractionDigits, 0);
  // The sign is dropped from the integer part, and the fraction keeps its trailing zero: "-12,50"
  // gives 12, two digits and 50.
  const auto decimal = PluralRules::Read("-12,50");
  ASSERT_TRUE(decimal);
  EXPECT_EQ(decimal->integer, 12u);
  EXPECT_EQ(decimal->fractionDigits, 2);
  EXPECT_EQ(decimal->fraction, 50u);
  // A dot followed by a single digit cannot group thousands, so here it marks the fraction.
  const auto dotted = PluralRules::Read("0.5");
  ASSERT_TRUE(dotted);
  EXPECT_EQ(dotted->fractionDigits, 1);
  // Groups after the first must have exactly three digits, which rules out "1.000.00" and
  // "1.0000.000". A separator needs digits on both sides, and the last number is larger than 64
  // bits can hold.
  for (const char* noCount :
       {"", "x", "1:30", "55K", "1.000.00", "1.0000.000", ".500", "1..000", "1,", "99999999999999999999"}) {
    EXPECT_FALSE(PluralRules::Read(noCount)) << noCount;
  }
}

TEST(PluralRules, ATextPicksItsFormAndKeepsWhatItCannotFill) {
  // The value of "name" looks like a plural block itself, to show that inserted text is not read
  // as part of the pattern.
  const LocalizationManager::Value values[] = {{"0", "2"}, {"N", "5"}, {"name", "{0|one:x}"}, {"time", "1:30"}};
  constexpr std::string_view kChests = "{0} {0|one:сундук|few:сундука|many:сундуков|other:сундука}";
  // The plain {0} shows the value and the block after it chooses by the same value: 2 is Few in
  // Russian.
  EXPECT_EQ(LocalizationManager::Fill(kChests, values, Language::RUSSIAN), "2 сундука");
  EXPECT_EQ(LocalizationManager::Fill("{N|one:сундук|few:сундука|many:сундуков}", values, Language::RUSSIAN),
            "сундуков");
  // A form that the text leaves out reads as "other", and a value that shows no count takes "other" too.
  EXPECT_EQ(LocalizationManager::Fill("{0|one:chest|other:chests}", values, Language::RUSSIAN), "chests");
  // "1:30" is no readable amount, so the block takes "other" even though the text starts with a 1.
  EXPECT_EQ(LocalizationManager::Fill("{time|one:a|other:b}", values, Language::ENGLISH), "b");
  // Braces inside a value, names without a value and unclosed blocks are shown as they are.
  EXPECT_EQ(LocalizationManager::Fill("{name} {1|one:a} {0", values, Language::ENGLISH), "{0|one:x} {1|one:a} {0");
}

}  // namespace
