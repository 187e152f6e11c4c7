/*
 * Tests how rank points turn into a level, a next threshold and a logo, and how the window
 * presents a change of level. The steps of the first test run on one rank object, so each starts
 * from the points the previous one left.
 */
#include "progression/rank/player_rank.h"

#include "engine/ui/image.h"
#include "shell/popup_manager.h"
#include "support/player_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using PlayerRankTest = PlayerTest;

constexpr int kMost = std::numeric_limits<int>::max();

TEST_F(PlayerRankTest, TheLevelFollowsThePointsBothWays) {
  struct Step {
    int change, points, level, next;
  };
  PlayerRank& rank = *PlayerData::Rank;
  // The change is added to a running total that stays between 0 and the largest int: 100005 plus
  // kMost would overflow and stops at kMost. 199 points are level 1 and 200 are level 2, so a
  // threshold belongs to the level it opens. At level 20 there is no further threshold, and the
  // next points equal the current ones.
  for (const Step step : {Step{199, 199, 1, 200},
                          {1, 200, 2, 500},
                          {99799, 99999, 19, 100000},
                          {6, 100005, 20, 100005},
                          {kMost, kMost, 20, kMost},
                          {4999 - kMost, 4999, 11, 5000},
                          {-kMost, 0, 1, 200}}) {
    rank.AddPoints(step.change);
    EXPECT_EQ(std::tuple(rank.Points, rank.PublicLevel(), rank.NextPoints()),
              std::tuple(step.points, step.level, step.next));
    EXPECT_EQ(rank.RankLogo().ToText(), fmt::format("ranks/rank_{}", step.level));
  }
  // The peak survives the later fall to 0 points.
  EXPECT_EQ(rank.MaxEarnedPoints, kMost);

  EXPECT_EQ(PlayerRank::GetLevelForCurrentPoints(-1), 0);
  // This lookup answers for an exact threshold alone: 5000 opens level 12, while 4999 opens none.
  EXPECT_EQ(PlayerRank::GetLevelForPoints(5000), 12);
  EXPECT_EQ(PlayerRank::GetLevelForPoints(4999), std::nullopt);
  EXPECT_EQ(PlayerRank::GetLevelPoints(0), 0);
  // A level above the last gets the threshold of level 20.
  EXPECT_EQ(PlayerRank::GetLevelPoints(21), 100000);
}

TEST_F(PlayerRankTest, TheWindowShowsAPromotionOrADowngrade) {
  PlayerData::Rank->AddPoints(500);
  // 500 points are level 3, so coming from 2 is a promotion and coming from 4 a downgrade.
  for (const auto& [before, caption, arrow] : {std::tuple(2, "Rank up!", "icons/up"), {4, "Rank down", "icons/down"}}) {
    PopupManager::Instance->ShowRankChangeWindow(before);
    Wait(1);
    EXPECT_THAT(TextsOf(*RequireVisible("rank_update").node), Contains(caption));
    EXPECT_THAT(TextsOf(*RequireVisible("rank_update/old").node), ElementsAre(std::to_string(before)));
    EXPECT_THAT(TextsOf(*RequireVisible("rank_update/new").node), ElementsAre("3"));
    EXPECT_EQ(RequireVisible("rank_update/change").node->Find<Image>()->GetPicture().ToText(), arrow);
    Tap("rank_update/ok");
    Wait(1);
    EXPECT_FALSE(FindVisible("rank_update"));
  }
}

}  // namespace
