/*
 * Checks reading, writing, arithmetic and time zones of dates against texts parsed by a helper
 * that throws on a bad one. Simulated time replaces the real clock where the present matters.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include "core/clock.h"

namespace {

DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

TEST(DateTime, ReadsAndWritesTheInvariantTextAcrossItsWholeRange) {
  for (const char* text :
       {"01/01/0001 00:00:00", "12/31/1969 23:59:59", "02/29/2028 07:05:09", "12/31/9999 23:59:59"}) {
    EXPECT_EQ(At(text).ToString(), text);
  }
  // One day and one second: (86,400 + 1) * 1000.
  EXPECT_EQ(At("1970-01-02T00:00:01").ToUnixMilliseconds(), 86'401'000);
  EXPECT_EQ(At("2027-01-17").DayOfWeek(), 0);
  for (const char* text : {"", "soon", "02/29/2027", "13/01/2027", "01/01/2027 24:00:00", "01/01/2027 10:00:00 x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ArithmeticStopsAtBothEnds) {
  EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
  EXPECT_EQ(At("2027-01-15").AddDays(1e30), DateTime::Max());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::min()), DateTime::Min());
}

TEST(DateTime, LocalTimeFollowsTheZoneThroughDaylightSaving) {
  SimulatedClock clock(At("2027-03-28T00:30:00"), "Europe/Berlin");
  EXPECT_EQ(DateTime::Now(), At("2027-03-28T01:30:00"));
  EXPECT_EQ(DateTime::Now().LocalToUtc(), DateTime::UtcNow());
  // Berlin's clocks jump at 01:00 UTC. This leads from 00:30 to 01:30 UTC, so local time goes from
  // 01:30 to 03:30.
  clock.Advance(3600);
  EXPECT_EQ(DateTime::Now(), At("2027-03-28T03:30:00"));
  EXPECT_EQ(DateTime::Now().LocalToUtc(), DateTime::UtcNow());
}

}  // namespace
