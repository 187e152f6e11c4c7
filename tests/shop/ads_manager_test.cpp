/*
 * Runs every ad placement through the ways a request can end: watched, closed early, paid without
 * a video, no video to show, or refused. A table gives for each placement the call that asks, a
 * function that reads the numbers concerned and the change expected in them, so the same loops
 * serve all rows. Ask starts a video and waits for it, WatchAStrayVideo plays one that no
 * placement requested, and RewardEvents reads back the reports written to disk. Player data
 * carries over from row to row, which is why results are compared with a reading taken just
 * before.
 */
#include "shop/ads_manager.h"

#include <sstream>

#include "core/files.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "modifiers/skills/skills_settings.h"
#include "platform/database/database_value.h"
#include "platform/platform.h"
#include "progression/chests/chest.h"
#include "progression/chests/chests_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/quests/player_quests.h"
#include "shell/popup_manager.h"
#include "shell/widgets/custom_ui_button.h"
#include "shop/daily_deals.h"
#include "support/player_test.h"

namespace {

using testing::IsEmpty;

// One placement: how to ask for it, and the numbers that its reward changes, by how much.
struct Placement {
  std::string_view name;
  std::function<void()> ask;
  // Reads the live values anew at each call, in a fixed order that the gains follow.
  std::function<std::vector<int>()> state;
  // Matches the state index by index; a negative entry is an allowance that the reward uses up.
  std::vector<int> gain;
};

// Lets a bonus that switches from off to on count as a gain of 1, so flags fit the same table as
// numbers.
int Flag(bool value) { return value ? 1 : 0; }

class AdsManagerTest : public PlayerTest {
 protected:
  // Brings the player to a point where no placement is refused: the match bonuses are off, no
  // extra games are left, and the limited allowances are above zero. A placement with a new
  // condition needs its starting value here too.
  AdsManagerTest() {
    Wait(3);
    PlayerData::Stats->PVPMatchBonusActive = PlayerData::Stats->PVEMatchBonusActive = false;
    PlayerData::Stats->RogueLikeMatchBonusActive = false;
    PlayerData::Timings->FriendshipAdsAvailable = 3;
    PlayerData::Timings->PVEGamesAvailable = PlayerData::Timings->RogueLikeGamesAvailable = 0;
    PlayerData::Quests->AvailableResetsCount = 2;
    PlayerData::Crafting->TimeReductionAvailable = 2;
  }

  static int Other() { return Values().FriendshipPointsForOtherAds; }
  static int Fp() { return PlayerData::FriendshipPoints; }

  // Every placement of the game. Those for one game more find no game left.
  std::vector<Placement> Placements() {
    // The order of the rows is also the expected order of the reports, because the test of watched
    // videos builds this table again for its list of names.
    return {
        {AdsManager::kFriendshipPoints,
         AdsManager::GetFriendshipPoints,
         [] {
           return std::vector{Fp(), PlayerData::Timings->FriendshipAdsAvailable};
         },
         {Values().FriendshipPointsForWatchedAd, -1}},
        {AdsManager::kSkillPoints,
         [] {
           AdsManager::GetSkillPoints({100, 100});
         },
         [] {
           // Friendship points are read with an expected gain of 0, so the row also fails if this
           // placement starts to pay them.
           return std::vector{Fp(), PlayerData::Skills->Points, PlayerData::Skills->AdsWatchedTotal};
         },
         {0, SkillSystem::SkillsDatabase::Settings().pointsPerAd, 1}},
        {AdsManager::kResetPromoItems,
         AdsManager::ResetPromoItems,
         [] {
           return std::vector{Fp(), DailyDeals::Instance->ResetsCount()};
         },
         {Other(), -1}},
        {AdsManager::kResetDailyQuests,
         AdsManager::ResetDailyQuests,
         [] {
           return std::vector{Fp(), PlayerData::Quests->AvailableResetsCount};
         },
         {Other(), -1}},
        {AdsManager::kPVPBonus,
         AdsManager::GetPVPBonus,
         [] {
           return std::vector{Fp(), Flag(PlayerData::Stats->PVPMatchBonusActive)};
         },
         {Other(), 1}},
        {AdsManager::kPVEPlusGame,
         AdsManager::GetPVEPlusGame,
         [] {
           return std::vector{Fp(), PlayerData::Timings->PVEGamesAvailable};
         },
         {Other(), 1}},
        {AdsManager::kPVEBonus,
         AdsManager::GetPVEBonus,
         [] {
           return std::vector{Fp(), Flag(PlayerData::Stats->PVEMatchBonusActive)};
         },
         {Other(), 1}},
        {AdsManager::kRogueLikePlusGame,
         AdsManager::GetRogueLikePlusGame,
         [] {
           return std::vector{Fp(), PlayerData::Timings->RogueLikeGamesAvailable};
         },
         {Other(), 1}},
        {AdsManager::kRogueLikeBonus,
         AdsManager::GetRogueLikeBonus,
         [] {
           return std::vector{Fp(), Flag(PlayerData::Stats->RogueLikeMatchBonusActive)};
         },
         {Other(), 1}},
        {AdsManager::kCraftingTimeReduction,
         AdsManager::ReductTimeOfCrafting,
         [] {
           // One use moves two counters in opposite directions: the allowance goes from 2 to 1
           // while the used count rises by 1.
           return std::vector{Fp(), PlayerData::Crafting->TimeReductionAvailable,
                              PlayerData::Crafting->TimeReductionUsed};
         },
         {Other(), -1, 1}},
        // Outside a buff choice there is nothing to refresh, and the points come all the same.
        {AdsManager::kRogueLikeBonusesRefresh,
         AdsManager::RefreshRogueLikeBonuses,
         [] { return std::vector{Fp()}; },
         {Other()}},
        {AdsManager::kEqualityPlusGames,
         [this] { AdsManager::WatchVideoAd([this] { ++equalityGames; }, AdsManager::kEqualityPlusGames); },
         [this] { return std::vector{equalityGames}; },
         {1}},
        {AdsManager::kFreePostMatchChest,
         AdsManager::GetFreePostMatchChest,
         [] {
           // The chest shows up as one more opened, so the row checks that it was really opened
           // and not just promised.
           return std::vector{Fp(), ChestsManager::HelpChest().TotalOpenedCount()};
         },
         {Other(), 1}},
    };
  }

  static bool IsPlaying() { return Platform::Instance->videoPlaceholder.IsOpen(); }

  // Asks, and waits until the video shows.
  void Ask(const Placement& placement) {
    // The lock is checked right after the call, before any frame passes, since it has to hold
    // during the wait for the video. A failed ASSERT below leaves only this helper, and the
    // calling test goes on.
    placement.ask();
    EXPECT_FALSE(CustomUIButton::GlobalInteractable) << "locked until the video shows";
    ASSERT_TRUE(WaitUntil([] { return FindVisible("ad_video/close").has_value(); }, 2)) << placement.name;
  }

  // Another video than any placement's, which only the service itself asked for.
  void WatchAStrayVideo() {
    // Goes to the video service directly, past AdsManager, so no reward belongs to this video. The
    // wait of 4 seconds is long enough for it to play out and close.
    Platform::Instance->rewardedVideos.Show();
    ASSERT_TRUE(WaitUntil(IsPlaying, 2));
    Wait(4);
  }

  // Returns the placement names of the finished videos in the order they were reported. The file
  // holds one JSON event to a line, and events of other kinds are skipped.
  std::vector<std::string> RewardEvents() const {
    std::vector<std::string> events;
    // Without a file nothing was reported, which counts as an empty list and not as an error.
    if (!std::filesystem::exists(DataPath() / "attribution.jsonl")) return events;
    std::istringstream lines(ReadFile(DataPath() / "attribution.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const DatabaseValue event = DatabaseValue::FromJson(line);
      if (event.Text("event") == "rv_finish") events.push_back(event["parameters"].Text("placement"));
    }
    return events;
  }

  // Adds the gains to a copy of the state: {10, 3} plus {5, -1} gives {15, 2}. A gain list shorter
  // than the state throws at at(), so a row with a forgotten entry cannot pass.
  static std::vector<int> Plus(std::vector<int> state, const std::vector<int>& gain) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += gain.at(i);
    return state;
  }

  // Raised by the callback that the equality row passes to WatchVideoAd itself; that row captures
  // the fixture, so it must not outlive the test.
  int equalityGames = 0;
};

TEST_F(AdsManagerTest, EachPlacementPaysOnceForAVideoWatchedToTheEndAndNothingForOneClosedEarly) {
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    // Taken once for both attempts: the early close must leave these numbers as they are, and the
    // full view must change them exactly once.
    const std::vector<int> before = placement.state();
    const int adsCounted = PlayerData::Quests->AdsWatched;

    Ask(placement);
    EXPECT_TRUE(CustomUIButton::GlobalInteractable) << "unlocked once the video shows";
    Wait(1);
    Tap("ad_video/close");
    Wait(1);
    EXPECT_EQ(placement.state(), before) << "closed early";
    EXPECT_FALSE(FindVisible("ad_video"));

    Ask(placement);
    // The two waits lie on either side of the video's end: after 2 seconds nothing may be paid
    // yet, after 4 the reward must be there.
    Wait(2);
    EXPECT_EQ(placement.state(), before) << "still playing";
    Wait(2);
    EXPECT_FALSE(FindVisible("ad_video")) << "it closes by itself at the end";
    EXPECT_EQ(placement.state(), Plus(before, placement.gain));
    EXPECT_EQ(PlayerData::Quests->AdsWatched, adsCounted + 1);

    // A reward callback left over from the placement would run again here.
    WatchAStrayVideo();
    EXPECT_EQ(placement.state(), Plus(before, placement.gain)) << "paid again by another video";
    EXPECT_EQ(PlayerData::Quests->AdsWatched, adsCounted + 2) << "a watched video counts all the same";
  }
  std::vector<std::string> names;
  // Two names for each of the 13 rows, 26 in all; the videos closed early add none.
  for (const Placement& placement : Placements()) {
    names.emplace_back(placement.name);
    names.emplace_back(placement.name);  // The stray video reports the last name asked for.
  }
  EXPECT_EQ(RewardEvents(), names);
}

TEST_F(AdsManagerTest, WithNoAdsEveryPlacementPaysAtOnceWithoutAVideoOrAReport) {
  PlayerData::Timings->NoAdsActive = true;
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.name);
    const std::vector<int> before = placement.state();
    const int adsCounted = PlayerData::Quests->AdsWatched;
    // The reward is checked before any time passes, so it has to be paid inside the call. The wait
    // further down then shows that no video follows.
    placement.ask();
    EXPECT_TRUE(CustomUIButton::GlobalInteractable);
    EXPECT_EQ(placement.state(), Plus(before, placement.gain));
    EXPECT_EQ(PlayerData::Quests->AdsWatched, adsCounted + 1);
    Wait(1);
    EXPECT_FALSE(IsPlaying());
  }
  EXPECT_THAT(RewardEvents(), IsEmpty());
}

TEST_F(AdsManagerTest, WithoutAVideoThePlayerIsToldAndTheRewardNeverRuns) {
  FailService("ads");
  const int points = Fp();
  AdsManager::GetFriendshipPoints();
  EXPECT_TRUE(CustomUIButton::GlobalInteractable);
  Wait(1);
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(FindVisible("message/message"));
  PopupManager::Instance->CloseAllWindows();

  // With the service back, a request that was kept from the failed attempt would be paid by this
  // video.
  RestoreService("ads");
  WatchAStrayVideo();
  EXPECT_EQ(Fp(), points);
  EXPECT_EQ(PlayerData::Timings->FriendshipAdsAvailable, 3);
}

TEST_F(AdsManagerTest, APlacementWhoseConditionIsUnmetDoesNothing) {
  PlayerData::Stats->PVPMatchBonusActive = PlayerData::Stats->PVEMatchBonusActive = true;
  PlayerData::Stats->RogueLikeMatchBonusActive = true;
  // One game left is enough to refuse another, where the constructor's 0 allows it.
  PlayerData::Timings->PVEGamesAvailable = PlayerData::Timings->RogueLikeGamesAvailable = 1;
  const int points = Fp();
  const int adsCounted = PlayerData::Quests->AdsWatched;
  for (const auto ask : {AdsManager::GetPVPBonus, AdsManager::GetPVEBonus, AdsManager::GetRogueLikeBonus,
                         AdsManager::GetPVEPlusGame, AdsManager::GetRogueLikePlusGame}) {
    ask();
    Wait(1);
    EXPECT_FALSE(IsPlaying());
    // A refusal stays silent, unlike a missing video, which opens a message.
    EXPECT_FALSE(PopupManager::AnyWindowIsActive);
  }
  EXPECT_EQ(Fp(), points);
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, 1);
  EXPECT_EQ(PlayerData::Quests->AdsWatched, adsCounted);
}

}  // namespace
