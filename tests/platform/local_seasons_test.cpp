/*
 * Checks which seasons the platform keeps in season_pass as the simulated clock moves forward and
 * far back. Seasons reads them anew on each call and also checks every season's id and first
 * level.
 */
#include "platform/database/database_reference.h"
#include "platform/platform_test.h"

namespace {

class LocalSeasonsTest : public PlatformTest {
 protected:
  LocalSeasonsTest() {
    options.announcesSeasons = true;
    Restart();
  }

  // Each season's start and end, in the order of their starts.
  std::vector<std::pair<std::string, std::string>> Seasons() {
    std::vector<std::pair<DateTime, DateTime>> spans;
    const DatabaseReference node = DatabaseReference(platform->database).Child("season_pass");
    const auto seasons = Await<Result<DatabaseValue>>([&](auto answer) { node.Get(answer); });
    for (const DatabaseValue::Child& season : seasons->Children()) {
      const DateTime start = DateTime::FromUnixMilliseconds(season.value.Int64("Start"));
      EXPECT_EQ(season.value.Text("Id"), season.key);
      EXPECT_TRUE(season.value.Has("Levels/1/FreeType"));
      spans.emplace_back(start, start.AddHours(season.value.Int("DurationInHours")));
    }
    // Sorted as dates, since the texts put the month first and would misplace seasons of different
    // years.
    std::ranges::sort(spans);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [start, end] : spans) texts.emplace_back(start.ToString(), end.ToString());
    return texts;
  }
};

TEST_F(LocalSeasonsTest, ASeasonRunsAndTheNextIsAnnouncedWhateverTheDate) {
  using Spans = std::vector<std::pair<std::string, std::string>>;
  // Seasons last 28 days, and the clock stands at January 15.
  EXPECT_EQ(Seasons(),
            (Spans{{"01/04/2027 00:00:00", "02/01/2027 00:00:00"}, {"02/01/2027 00:00:00", "03/01/2027 00:00:00"}}));
  // Sixty days lead to March 16, inside the season that starts on March 1.
  clock.Advance(TimeSpan::FromDays(60).TotalSeconds());
  EXPECT_EQ(Seasons(), (Spans{{"02/01/2027 00:00:00", "03/01/2027 00:00:00"},
                              {"03/01/2027 00:00:00", "03/29/2027 00:00:00"},
                              {"03/29/2027 00:00:00", "04/26/2027 00:00:00"}}))
      << "The season before the current one stays, and the older ones go";
  // The clock is now at March 18, 2017. The expected start, March 13, lies 3640 days before March
  // 1, 2027, which is 130 whole seasons.
  clock.Advance(-TimeSpan::FromDays(3650).TotalSeconds());
  const Spans before = Seasons();
  // Guards the index below; the list is sorted, so its first entry is the earliest season.
  ASSERT_GE(before.size(), 2);
  EXPECT_EQ(before[0], (std::pair<std::string, std::string>("03/13/2017 00:00:00", "04/10/2017 00:00:00")))
      << "Before the template's first season, too";
}

}  // namespace
