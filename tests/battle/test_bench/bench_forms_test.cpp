/*
 * Checks the text forms of the bench's fields, skills, buffs and numbers. The list parsers return
 * the entries they could read and add a line to Problems for those they could not, and the text
 * functions turn a result back into a line.
 */
#include "battle/test_bench/bench_forms.h"

#include <gmock/gmock.h>

#include "modifiers/buffs/buffs_data.h"
#include "modifiers/skills/effect_data.h"

namespace {

using namespace BenchForms;
using testing::ElementsAre;

TEST(BenchForms, AFieldNamesCellsCardsAndLevelsAndWhatItCannotReadIsTold) {
  Problems problems;
  // Cells run from 0 to 14, so 15 is refused. A level left out counts as 1, as in "14:ICE", and a
  // blank entry between commas is no problem.
  const auto field = ParseField(" 0:FIRE:3,14:ICE , ,7:WIND:x, 15:FIRE, 3:NOTHING, 2", problems);
  EXPECT_TRUE(field[0].HasCard && field[0].Type == CardType::FIRE && field[0].FieldLevel == 3);
  EXPECT_TRUE(field[14].HasCard && field[14].Type == CardType::ICE && field[14].FieldLevel == 1);
  EXPECT_EQ(std::ranges::count_if(field, &TestCellData::HasCard), 2);
  EXPECT_THAT(
      problems.lines,
      ElementsAre("Field: no cell, card and level in \"7:WIND:x\"", "Field: no cell, card and level in \"15:FIRE\"",
                  "Field: no cell, card and level in \"3:NOTHING\"", "Field: no cell, card and level in \"2\""));
  Problems none;
  EXPECT_EQ(FieldText(ParseField(FieldText(field), none)), "0:FIRE:3, 14:ICE:1");
  EXPECT_TRUE(none.Empty());
}

TEST(BenchForms, SkillsAndBuffsAreReadByTheirNames) {
  Problems problems;
  const auto skills = ParseSkills("StartManaIncrease:2, DamageAmplify, Flying:1, DamageAmplify:two", problems);
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(SkillsText(skills), "StartManaIncrease:2, DamageAmplify:1");
  const auto buffs = ParseBuffs("WINNER, AGILITY:2, nope", problems);
  EXPECT_EQ(BuffsText(buffs), "WINNER");
  // Two skills, Flying:1 and DamageAmplify:two, and two buffs, AGILITY:2 and nope, are refused
  // into the same collector.
  EXPECT_EQ(problems.lines.size(), 4u);
}

TEST(BenchForms, ANumberThatIsNotOneCountsAsNothing) {
  // Blanks around a number are accepted but other trailing characters are not, so "12abc" gives 0
  // and not 12.
  for (const auto& [text, number] : {std::pair("42", 42), {" 7 ", 7}, {"-3", -3}, {"", 0}, {"12abc", 0}, {"x", 0}}) {
    EXPECT_EQ(NumberOr0(text), number) << text;
  }
}

}  // namespace
