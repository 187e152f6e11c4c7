/*
 * Checks the text formats of amounts, times and decimals, the fairness of the shuffle, removal
 * from a map and the conversion of card rarities to rune rarities. The tests do not build on one
 * another.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/generic_extensions.h"
#include "gamedata/utils/list_extensions.h"
#include "gamedata/utils/number_extensions.h"
#include "gamedata/utils/rarity_extensions.h"

namespace {

TEST(Utils, AmountsAreGroupedInThrees) {
  // The lowest int has no positive counterpart in an int, so negating it before grouping would
  // overflow. -150 shows that no separator follows the sign.
  const std::map<int, std::string> cases{{0, "0"},
                                         {999, "999"},
                                         {1000, "1.000"},
                                         {1234567, "1.234.567"},
                                         {-150, "-150"},
                                         {-1500, "-1.500"},
                                         {std::numeric_limits<int>::min(), "-2.147.483.648"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyExtensions::ToGroupedFormat(amount), text);
}

TEST(Utils, TimesShowDaysAndHoursOnlyWhenNeeded) {
  using NumberExtensions::ToTimeString;
  // 90061 is 86400 + 3600 + 60 + 1, so each unit shows a 1. A whole day leaves zero hours, which
  // are dropped, and time below zero shows as none.
  const std::map<int, std::string> cases{
      {-5, "00:00"}, {59, "00:59"}, {3725, "01:02:05"}, {86400, "1D 00:00"}, {90061, "1D 01:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ToTimeString(seconds), text);
  // The flag keeps the hours although they are zero, and the fraction is cut off, not rounded up
  // to a minute.
  EXPECT_EQ(ToTimeString(59.9f, true), "00:00:59");
  // 40000 days are 3456000000 seconds, more than a 32-bit int holds, hence the 64-bit operand.
  EXPECT_EQ(ToTimeString(std::int64_t{86400} * 40000 + 61), "40000D 01:01");
}

TEST(Utils, NumbersShowOnlyTheDecimalsThatTheyNeed) {
  // 0.70000005f is a float's smallest step above 0.7f and still shows as 0.7, while 0.000015 keeps
  // its six decimals and 1.5e7 shows no exponent.
  const std::map<float, std::string> cases{
      {2, "2"}, {-1.5f, "-1.5"}, {0.25f, "0.25"}, {0.000015f, "0.000015"}, {1.5e7f, "15000000"}, {0.70000005f, "0.7"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberExtensions::ToRoundedString(value), text);
}

TEST(Utils, AShuffleGivesEveryOrderAlike) {
  // Three letters have 6 orders, so 6000 shuffles should give each about 1000 times. The fixed
  // seed makes the counts repeatable, so the tolerance of 100 does not fail by chance.
  Random::SeedAll(1);
  std::map<std::string, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::string order = "abc";
    ListExtensions::Shuffle(order);
    ++counts[order];
  }
  EXPECT_EQ(counts.size(), 6);
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST(Utils, RemoveAllSurvivesAPredicateThatChangesTheMap) {
  std::map<int, int> map{{1, 1}, {2, 0}, {3, 0}, {4, 0}};
  // The call for key 1 erases 2 and sets 3 to 1. So 1 goes, 2 is gone already, 3 goes by its new
  // value, and 4 stays. An iterator to entry 2 held across that call would dangle.
  GenericExtensions::RemoveAll(map, [&](int key, int value) {
    if (key == 1) {
      map.erase(2);
      map[3] = 1;
    }
    return value == 1;
  });
  EXPECT_THAT(map, testing::ElementsAre(testing::Pair(4, 0)));
}

TEST(Utils, AMythicalRarityGivesAUsualRune) {
  EXPECT_EQ(Utils::RarityExtensions::ToRuneRarity(CardRarity::LEGENDARY), RuneRarity::LEGENDARY);
  EXPECT_EQ(Utils::RarityExtensions::ToRuneRarity(CardRarity::MYTHICAL), RuneRarity::USUAL);
}

}  // namespace
