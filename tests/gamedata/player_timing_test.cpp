/*
 * Checks the clocks that limit PVE and rogue-like games, and the paid or daily offers that depend
 * on the date. Tests move the calendar instead of waiting, then either ask PlayerTiming to
 * recalculate or restart the game, which makes it work from the saved dates. The rules shared by
 * the two limited modes are written once and run for both through a table of member pointers.
 */
#include "gamedata/player/player_timing.h"

#include "shop/promotion_packs_data.h"
#include "support/player_test.h"

namespace {

using PlayerTimingTest = PlayerTest;

// Reads the pointer at each call, so that a test sees the current object after a restart.
PlayerTiming& Timings() { return *PlayerData::Timings; }

// Names the fields, settings and functions of one limited mode, so that a test can treat both
// modes alike.
struct LimitedMode {
  int PlayerTiming::*available;
  int PlayerTiming::*maximum;
  std::int64_t PlayerTiming::*cooldown;
  int PlayerDataValues::*vipLimit;
  int PlayerDataValues::*restoreTime;
  void (PlayerTiming::*start)();
  void (PlayerTiming::*addOne)();
  void (PlayerTiming::*restore)();
  void (PlayerTiming::*buyVip)();
  void (PlayerTiming::*raiseLimit)(int);
};

// The order has to follow LimitedMode. Several neighbours share a type, so swapping, say, the
// available and the maximum count would still compile.
constexpr LimitedMode kModes[] = {
    {&PlayerTiming::PVEGamesAvailable, &PlayerTiming::MaxPVEGamesCount, &PlayerTiming::PVECurrentCooldown,
     &PlayerDataValues::PVEVIPGamesCount, &PlayerDataValues::PVERestoreCooldown, &PlayerTiming::OnPVEGameStarted,
     &PlayerTiming::AddPVEGame, &PlayerTiming::RestorePVEGames, &PlayerTiming::VipCoopBonusBought,
     &PlayerTiming::AddPveMaxGames},
    {&PlayerTiming::RogueLikeGamesAvailable, &PlayerTiming::MaxRogueLikeGamesCount,
     &PlayerTiming::RogueLikeCurrentCooldown, &PlayerDataValues::RogueLikeVIPGamesCount,
     &PlayerDataValues::RogueLikeRestoreCooldown, &PlayerTiming::OnRogueLikeGameStarted,
     &PlayerTiming::AddRogueLikeGame, &PlayerTiming::RestoreRogueLikeGames, &PlayerTiming::VipSoloBonusBought,
     &PlayerTiming::AddSoloMaxGames}};

// The games missing from the limit, and the seconds until they return.
std::pair<int, int> MissingAndWait(const LimitedMode& mode) {
  return {Timings().*mode.maximum - Timings().*mode.available, static_cast<int>(Timings().*mode.cooldown)};
}

TEST_F(PlayerTimingTest, TheFirstGameStartsAClockAfterWhichAllGamesReturn) {
  for (const LimitedMode& mode : kModes) {
    const int restoreTime = Values().*mode.restoreTime;
    const auto after = [&](double seconds) {
      MoveCalendar(TimeSpan::FromSeconds(seconds));
      Timings().CalculateTimings(false);
      return MissingAndWait(mode);
    };
    (Timings().*mode.start)();
    // One game is missing and 600 seconds of the wait have passed.
    EXPECT_EQ(after(600), std::pair(1, restoreTime - 600));
    (Timings().*mode.start)();
    // The second game did not restart the clock. Half a second is left, which is shown as 1
    // because the wait is rounded up.
    EXPECT_EQ(after(restoreTime - 600 - 0.5), std::pair(2, 1));
    // 0.2 seconds after the end, both games are back together and not one per interval.
    EXPECT_EQ(after(0.7), std::pair(0, 0));

    // A full count stops the clock, however it came about.
    for (const auto refill : {mode.addOne, mode.restore}) {
      (Timings().*mode.start)();
      // A new clock starts from the full time and keeps nothing of the one before.
      EXPECT_EQ(after(100), std::pair(1, restoreTime - 100));
      (Timings().*refill)();
      (Timings().*mode.addOne)();
      // Adding a game to a full count does not lift it above the maximum, which would show here as
      // a negative number.
      EXPECT_EQ(MissingAndWait(mode), std::pair(0, 0));
    }
  }
}

TEST_F(PlayerTimingTest, TheClocksRunWhileTheGameIsClosedInWhateverTimeZone) {
  for (const LimitedMode& mode : kModes) {
    // More starts than the limit has games, so the count has to stop at 0.
    for (int game = 0; game < 20; ++game) (Timings().*mode.start)();
    MoveCalendar(TimeSpan::FromSeconds(Values().*mode.restoreTime - 60));
    // Switches the zone between saving and loading. A saved date read as local time would move the
    // clock by hours.
    options.timeZone = options.timeZone == "UTC" ? "Asia/Tokyo" : "UTC";
    Restart();
    EXPECT_EQ(Timings().*mode.available, 0);
    // The tolerance covers the real time that the restart takes.
    EXPECT_NEAR(MissingAndWait(mode).second, 60, 3);
    MoveCalendar(TimeSpan::FromSeconds(61));
    Restart();
    EXPECT_EQ(MissingAndWait(mode), std::pair(0, 0));
  }
}

TEST_F(PlayerTimingTest, VipAndSkillsRaiseTheLimitsAndASkillResetLowersThem) {
  for (const LimitedMode& mode : kModes) {
    const int vipLimit = Values().*mode.vipLimit;
    const auto counts = [&] { return std::pair(Timings().*mode.available, Timings().*mode.maximum); };
    // Learned again in each round, because the round ends by resetting the skill.
    LearnGenerosity();
    (Timings().*mode.buyVip)();
    EXPECT_EQ(counts(), std::pair(vipLimit + 1, vipLimit + 1));
    // A newly built PlayerTiming reaches the same maximum by itself.
    EXPECT_EQ(PlayerTiming().*mode.maximum, vipLimit + 1);

    (Timings().*mode.start)();
    (Timings().*mode.raiseLimit)(2);
    // One game was used and two were added: limit + 1 - 1 + 2 available, out of limit + 1 + 2.
    EXPECT_EQ(counts(), std::pair(vipLimit + 2, vipLimit + 3));
    PlayerData::Skills->Skills.front()->Reset();
    Timings().UpdateAvailableGamesCount();
    // The maximum is worked out anew, so the skill's game and the two added by hand are gone, and
    // the available count is cut down to it.
    EXPECT_EQ(counts(), std::pair(vipLimit, vipLimit));
  }
}

TEST_F(PlayerTimingTest, DoubleGoldLastsItsDaysAndNoAdsForEver) {
  Timings().OnX2GoldPromoBought();
  Timings().NoAdsBought();
  // One minute before the end. The two minutes added later lead one minute past it.
  MoveCalendar(TimeSpan::FromDays(PlayerData::PromotionPacks->X2GoldDurationInDays) - TimeSpan::FromMinutes(1));
  Restart();
  EXPECT_TRUE(Timings().X2GoldActive);
  MoveCalendar(TimeSpan::FromMinutes(2));
  Timings().CheckX2GoldState(true);
  // The dates have to be cleared together with the flag.
  EXPECT_FALSE(Timings().X2GoldActive || Timings().X2GoldActivationDate || Timings().X2GoldDeadline);
  EXPECT_TRUE(Timings().NoAdsActive);
}

TEST_F(PlayerTimingTest, TheSpecialPromotionComesInCyclesUntilItIsBought) {
  Values().SpecialPromoDuration = 2;
  Values().SpecialPromoCooldown = 5;
  const auto shownDays = [&](int days) {
    std::string shown;
    for (int day = 0; day < days; ++day) {
      // The state is checked before the calendar moves, so the first character stands for the
      // first day.
      Timings().CheckSpecialPromoState(true);
      shown += Timings().IsSpecialPromoEnabled ? '#' : '.';
      MoveCalendar(TimeSpan::FromDays(1));
    }
    return shown;
  };
  // Two days shown and five hidden make a cycle of seven, so it returns on days 8 and 15.
  EXPECT_EQ(shownDays(15), "##.....##.....#");
  Timings().OnSpecialPromoBought();
  Restart();
  // The first of these days would have been the second shown day of the third cycle, so the
  // purchase hides it at once, even after a restart.
  EXPECT_EQ(shownDays(10), "..........");
}

TEST_F(PlayerTimingTest, FriendshipVideosAreRefilledOnceADayNotAtEveryStart) {
  const int perDay = Values().FriendshipPointsAdsPerDay;
  for (int day = 0; day < 2; ++day) {
    EXPECT_EQ(Timings().FriendshipAdsAvailable, perDay);
    // Watches one video more than there are, and the count has to stay at 0.
    for (int video = 0; video <= perDay; ++video) Timings().OnFriendshipAdWatched();
    Restart();
    EXPECT_EQ(Timings().FriendshipAdsAvailable, 0) << "day " << day;
    // Moves to 00:06 of the next day, so the refill follows the date and not 24 hours.
    MoveCalendar(DateTime::Now().Date().AddHours(24.1) - DateTime::Now());
    Restart();
  }
}

}  // namespace
