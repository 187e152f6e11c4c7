/*
 * Drives the season pass from the backend's JSON to the rows on the screen. The helpers write
 * seasons as JSON text and hand them to Controller::OnSeasonsRead(), which fills
 * Controller::Seasons and settles CurrentSeason and NextSeason; the player's Progress then turns
 * stars into levels, reward flags and coins. Controller and PlayerData are shared state, so a test
 * announces its season before it acts on the progress. The clock is an input too: MoveCalendar()
 * starts seasons and refills the moneybox. The last tests walk the same path through the opened
 * screen.
 */
#include <fmt/format.h>

#include <limits>

#include "gamedata/save/local_save_manager.h"
#include "harness/inspection.h"
#include "harness/profiles.h"
#include "platform/database/database_value.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/ui/season_pass_reward.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "services/game_version_checker.h"
#include "shell/screen_manager.h"
#include "support/player_test.h"

namespace {

using SeasonPass::Content;
using SeasonPass::Controller;
using SeasonPass::Progress;
using testing::ElementsAre;
using Type = Content::LevelData::Reward::RewardType;

// Handed over wherever a reward is taken; no check reads the point back, so one value serves all
// these calls.
constexpr Vec2 kOrigin{360, 640};

// One season child: levels of the given stars, each paying `gold` coins on the free side and crystals on the paid one.
std::string SeasonJson(std::string_view id, std::string_view startUtc, int hours, const std::vector<int>& stars,
                       int finalStars = 1000) {
  // Level keys count from 1 while the vector counts from 0, so {10, 20} gives "1" with 10 stars
  // and "2" with 20. The comma goes in front of a level, except the first, because JSON allows
  // none at the end.
  std::string levels;
  for (std::size_t level = 0; level < stars.size(); ++level) {
    levels += fmt::format(R"({}"{}": {{"Stars": {}, "FreeType": "GOLD", "FreeAmount": 100, "VipType": "CRYSTALS",
                              "VipAmount": 7}})",
                          level == 0 ? "" : ",", level + 1, stars[level]);
  }
  // The result is one member, key and object, without outer braces; SeasonsNode() adds those.
  // Doubled braces are literal, so {{{3}}} puts the levels between a single pair. The parsed date
  // is dereferenced unchecked, so startUtc has to be a valid one. Start is written in milliseconds
  // since 1970.
  return fmt::format(R"("{0}": {{"Id": "{0}", "Name": "N", "Description": "D", "AppVersion": 1, "Start": {1},
                        "DurationInHours": {2}, "Levels": {{{3}}},
                        "LastReward": {{"Stars": {4}, "Type": "GOLD", "Amount": 600}}}})",
                     id, DateTime::Parse(startUtc)->ToUnixMilliseconds(), hours, levels, finalStars);
}

DatabaseValue SeasonsNode(const std::vector<std::string>& seasons) {
  std::string children;
  // An empty string marks the first season and gets no comma. An empty list leaves the node as {}.
  for (const std::string& season : seasons) children += (children.empty() ? "" : ",") + season;
  return DatabaseValue::FromJson("{" + children + "}");
}

// Base of the season tests. Announce() goes through the controller's own handler, so the reading,
// the version check and the choice of the current season run for real, and the progress has
// followed by the time the call returns. The tests rely on that: they check right after it without
// waiting for a frame.
class SeasonPassTest : public PlayerTest {
 protected:
  // The seasons of the stand-in have come in, and no later answer replaces those that a test announces.
  void SetUp() override {
    // Bounded at 600 frames, so a read that does not come in fails at the assert below, which also
    // skips the test body, instead of hanging the run.
    for (int frame = 0; frame < 600 && !Controller::SeasonsDataLoaded; ++frame) Frames();
    ASSERT_TRUE(Controller::CurrentSeason);
  }

  // Goes through the PlayerData pointer at every call, so a test can use Pass() on both sides of a
  // Restart() without holding on to an old reference.
  static Progress& Pass() { return *PlayerData::SeasonPass; }
  static SeasonPass::GeneralData& Settings() { return *PlayerData::SeasonPassData; }

  // The backend as the game reads it, with these seasons in place of those of the stand-in.
  static void Announce(const std::vector<std::string>& seasons) {
    Controller::Instance->OnSeasonsRead(SeasonsNode(seasons));
  }
  // One running season of that many levels, 100 stars each.
  static void RunSeason(std::string_view id, int levels, int finalStars = 1000) {
    // The duration is in hours: 24 * 60 makes 60 days, from 1 January to 2 March 2027, which spans
    // the date of the test clock. The round brackets matter: they make `levels` elements of 100,
    // where braces would make two elements, the count and 100.
    Announce({SeasonJson(id, "2027-01-01T00:00:00", 24 * 60, std::vector<int>(levels, 100), finalStars)});
  }
  static std::vector<std::tuple<int, bool, bool>> Flags() {
    // Level number, free side unlocked, paid side unlocked, in the order the progress keeps them,
    // so one ElementsAre checks numbers, order and flags together.
    std::vector<std::tuple<int, bool, bool>> flags;
    for (const Progress::RewardData& level : Pass().Rewards)
      flags.emplace_back(level.Level, level.FreeUnlocked, level.VipUnlocked);
    return flags;
  }
};

TEST_F(SeasonPassTest, TheNodeIsReadIntoSeasonsOfThisBuild) {
  // The node mixes what the reader has to cope with: numbers written as text, a numeric Id, level
  // keys out of order, a reward type that does not exist, and rune ids of 7 and -3, outside the
  // range that is kept.
  const DatabaseValue node = DatabaseValue::FromJson(R"({
    "b": {"Id": "late", "Name": "N2", "Description": "D2", "AppVersion": "1", "Start": "86400000",
          "DurationInHours": 24, "LastReward": {"Stars": 50, "Type": "CHEST", "Amount": 1}},
    "a": {"Id": 7, "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0, "DurationInHours": 24,
          "Levels": {"10": {"Stars": 30, "FreeType": "RUNE", "FreeAmount": 2, "FreeRarity": "EPIC", "FreeRuneId": 7,
                            "VipType": "HERO", "VipAmount": 3, "VipHero": "GENIE"},
                     "2": {"Stars": 20, "FreeType": "NOT_A_TYPE", "FreeAmount": 1, "VipType": "CARD", "VipAmount": 4,
                           "VipCard": "DRAGON", "VipRuneId": -3},
                     "1": {"Stars": 10, "FreeType": "GOLD", "FreeAmount": 100, "VipType": "CRYSTALS", "VipAmount": 5}},
          "LastReward": {"Stars": 500, "Type": "CHEST", "Amount": 2, "Rarity": "LEGENDARY"}},
    "no_id": {"Name": "ignored"},
    "future": {"Id": "new", "Name": "N", "Description": "D", "AppVersion": 2, "Start": 0, "DurationInHours": 1,
               "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1}}})");
  // The version is set before the read because AppVersion is compared while the node is read: with
  // build 1, "future" asks for 2 and is dropped.
  GameVersionChecker::CurrentBundleVersion = 1;
  Controller::Instance->OnSeasonsRead(node);

  ASSERT_EQ(Controller::Seasons.size(), 2) << "Without an id, or for a newer build, a season is left out";
  const Content& first = *Controller::Seasons[0];
  // Key is the name of the node's child and Id the field inside it, so they may differ. The number
  // 7 becomes the text "7".
  EXPECT_EQ(std::tuple(first.Key, first.Id, Controller::Seasons[1]->Id), std::tuple("a", "7", "late"));
  EXPECT_EQ(first.Start.ToString(), "01/01/1970 00:00:00");
  EXPECT_EQ(first.End().ToString(), "01/02/1970 00:00:00");
  std::vector<int> numbers;
  for (const Content::LevelData& level : first.Levels) numbers.push_back(level.Level);
  // Ordered as numbers; as text, "10" would come before "2".
  EXPECT_THAT(numbers, ElementsAre(1, 2, 10));

  // A rune id is held within 1 to 5 and RuneId() is one lower, counting from 0: the 7 of the node
  // is kept as 5 and gives 4. The -3 further down is kept as 1.
  const Content::LevelData::Reward& rune = first.Levels[2].FreeReward;
  EXPECT_EQ(std::tuple(rune.Type, rune.Rarity, rune.RawRuneId, rune.RuneId()),
            std::tuple(Type::RUNE, CardRarity::EPIC, 5, 4));
  EXPECT_EQ(first.Levels[2].VipReward.HeroType, HeroType::GENIE);
  const Content::LevelData& second = first.Levels[1];
  // NOT_A_TYPE falls back to CHEST, so an unknown name does not cost the season.
  EXPECT_EQ(std::tuple(second.FreeReward.Type, second.VipReward.CardType, second.VipReward.RawRuneId),
            std::tuple(Type::CHEST, CardType::DRAGON, 1));
  EXPECT_EQ(std::tuple(first.FinalReward.Level, first.FinalReward.Stars, first.FinalReward.FreeReward.Rarity),
            std::tuple(0, 500, CardRarity::LEGENDARY));
  // The lookup goes by level number, and a number that is absent gives nullopt. The season has
  // three levels (1, 2 and 10), so 4 is one past their count and answers with the 500 stars of the
  // final reward.
  EXPECT_EQ(first.GetLevelStars(2), 20);
  EXPECT_EQ(first.GetLevelStars(3), std::nullopt) << "The season has no third level";
  EXPECT_EQ(first.GetLevelStars(4), 500);

  // The same node is read again; only the build has changed, so the third season can come from
  // nothing but the version check.
  GameVersionChecker::CurrentBundleVersion = 2;
  Controller::Instance->OnSeasonsRead(node);
  EXPECT_EQ(Controller::Seasons.size(), 3) << "A build that is new enough sees the season";
}

// A season that cannot be read is left out, and the others show: one broken season written by an operator would
// otherwise take the pass from every player. A read that brings no season leaves the list as it was.
TEST_F(SeasonPassTest, ASeasonThatCannotBeReadIsLeftOutAndTheOthersShow) {
  // Gives the list a season to keep; without it the first round could not tell a kept list from a
  // new one.
  RunSeason("kept", 3);
  // In turn: no duration, a start that is no number, a level without its types and paid amount, a
  // chest count of 2147483647, a coin amount of 1000001 and a negative amount.
  for (const char* broken : {R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                                 "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1}})",
                             R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": "soon",
                                 "DurationInHours": 1, "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1}})",
                             R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                                 "DurationInHours": 1, "Levels": {"1": {"Stars": 5, "FreeAmount": 1}},
                                 "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1}})",
                             // More than a level may give: the chests would be rolled and shown one by one.
                             R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                                 "DurationInHours": 1, "Levels": {"1": {"Stars": 5, "FreeType": "CHEST",
                                 "FreeAmount": 2147483647, "VipType": "GOLD", "VipAmount": 1}},
                                 "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1}})",
                             R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                                 "DurationInHours": 1, "LastReward": {"Stars": 1, "Type": "GOLD", "Amount": 1000001}})",
                             R"("x": {"Id": "x", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                                 "DurationInHours": 1, "LastReward": {"Stars": 1, "Type": "RUNE", "Amount": -1}})"}) {
    SCOPED_TRACE(broken);
    Announce({broken});
    ASSERT_EQ(Controller::Seasons.size(), 1);
    EXPECT_EQ(Controller::Seasons.front()->Id, "kept") << "A read with no season to show leaves the list";

    // The broken season travels with a sound one, so the list must be replaced by the sound one
    // alone: neither the broken season nor "kept" may remain.
    Announce({broken, SeasonJson("sound", "2027-01-01T00:00:00", 24 * 60, {100, 100})});
    ASSERT_EQ(Controller::Seasons.size(), 1);
    EXPECT_EQ(Controller::Seasons.front()->Id, "sound");
    EXPECT_TRUE(Controller::SeasonsDataLoaded);
    ASSERT_TRUE(Controller::CurrentSeason);
    EXPECT_EQ(Controller::CurrentSeason->Id, "sound");
    // Puts "kept" back for the next round, whose first check would otherwise find "sound" in the
    // list.
    RunSeason("kept", 3);
  }
  ASSERT_TRUE(Controller::CurrentSeason) << "No read takes the season away";
  EXPECT_EQ(Controller::CurrentSeason->Id, "kept");
  Pass().OnSeasonPassBought();
  EXPECT_TRUE(Pass().SeasonPassActive) << "Nor the pass bought meanwhile";
}

TEST_F(SeasonPassTest, WithoutSeasonsTheReadIsRetriedUntilItSucceeds) {
  FailService("database");
  // SetUp() waited until seasons had come in, so the list is emptied by hand before the failing
  // read; a read without seasons would leave the old ones standing.
  Controller::Seasons.clear();
  Controller::LoadActualData();
  Wait(1);
  EXPECT_TRUE(Controller::Seasons.empty());
  EXPECT_FALSE(Controller::SeasonsDataLoaded);
  // CurrentSeason is chosen from the list by this call, so it has to run again before the emptied
  // list shows as no season.
  Controller::UpdateCurrentSeason();
  EXPECT_EQ(Controller::CurrentSeason, nullptr);

  RestoreService("database");
  // The retry comes after the downloader's interval; the extra second leaves time for the answer.
  Wait(Controller::Instance->dataInitDownloaderInterval + 1);
  ASSERT_TRUE(Controller::CurrentSeason);
  EXPECT_TRUE(Controller::SeasonsDataLoaded);
  EXPECT_EQ(Controller::Seasons.size(), 2) << "The stand-in's running season and the next one";
}

TEST_F(SeasonPassTest, TheLastStartedSeasonIsCurrentAndTheOneAfterItIsNext) {
  // "a" runs through 10 January and "b" starts on the 16th. They are passed with the later one
  // first, so the choice cannot rest on the order of arrival.
  Announce({SeasonJson("b", "2027-01-16T00:00:00", 24, {10}), SeasonJson("a", "2027-01-10T00:00:00", 24, {10})});
  ASSERT_TRUE(Controller::CurrentSeason && Controller::NextSeason);
  EXPECT_EQ(std::tuple(Controller::CurrentSeason->Id, Controller::NextSeason->Id), std::tuple("a", "b"));
  EXPECT_TRUE(Controller::CurrentSeason->Ended()) << "An ended season stays current until the next one starts";

  // The single level costs 10 stars, so 30 are more than enough, yet the level stops at 1.
  Pass().PlusStars(30, false);
  EXPECT_EQ(Pass().CurrentLevel, 1) << "Its levels still rise";
  // The checks above need a clock between the two seasons, and the 13 hours must carry it over
  // midnight UTC into 16 January. This holds for a test clock at 11:00 or later on the 15th.
  MoveCalendar(TimeSpan::FromHours(13));
  Wait(1.5f);
  EXPECT_EQ(Controller::CurrentSeason->Id, "b") << "The expiry watch moves on once the next one has started";
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel), std::tuple(0, 0));
  EXPECT_EQ(Controller::NextSeason, nullptr);

  Announce({SeasonJson("c", "2027-02-01T00:00:00", 24, {10})});
  EXPECT_EQ(Controller::CurrentSeason, nullptr) << "No season has started yet";
  // -1 stands for no next level. Without a season MaxLevel() answers 100, and the 40 stars below
  // are added but buy no level.
  EXPECT_EQ(Pass().GetNextLevelStars(), -1);
  EXPECT_EQ(Pass().MaxLevel(), 100);
  Pass().PlusStars(40, false);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel), std::tuple(40, 0)) << "Stars wait for a season";
}

TEST_F(SeasonPassTest, StarsRaiseLevelsAndUnlockBothSides) {
  RunSeason("s", 3, 1000);
  // Each level takes its 100 stars out of the sum: 250 pays for levels 1 and 2 and leaves 50
  // towards level 3.
  Pass().PlusStars(250, false);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel, Pass().GetNextLevelStars()), std::tuple(50, 2, 100));
  EXPECT_THAT(Flags(), ElementsAre(std::tuple(1, true, true), std::tuple(2, true, true), std::tuple(3, false, false)));
  EXPECT_EQ(Pass().GetAvailableItemsNumber(), 2) << "The paid rewards count only with the pass";

  // 50 + 2550 = 2600; level 3 takes 100 and 2500 stay. Past the last level the stars pay for final
  // rewards of 1000 each, so two are available and the 500 left do not reach a third.
  Pass().PlusStars(2550, false);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel), std::tuple(2500, 3));
  EXPECT_EQ(Pass().GetFinalRewardAvailableNumber(), 2);
  // Read after the levels are reached and before the final rewards: unlocking adds no coins, and
  // the difference is twice the 600 of SeasonJson().
  const int coins = PlayerData::Coins;
  EXPECT_TRUE(Pass().TakeFinalReward(kOrigin));
  EXPECT_TRUE(Pass().TakeFinalReward(kOrigin));
  EXPECT_FALSE(Pass().TakeFinalReward(kOrigin));
  EXPECT_EQ(std::tuple(Pass().Stars, PlayerData::Coins - coins), std::tuple(500, 1200));
}

TEST_F(SeasonPassTest, AMissingLevelNumberStopsTheClimbAndAddedLevelsGetFlags) {
  Announce({SeasonJson("s", "2027-01-01T00:00:00", 2400, {100, 100, 100})});
  Pass().PlusStars(100, false);
  // Sets a flag that must survive the second read. The 100 stars are used up by level 1, so the
  // later count starts from 0.
  ASSERT_TRUE(Pass().TakeReward(1, false, kOrigin));

  // The operators renumber level 2 as 7 and add two more to the running season.
  DatabaseValue node =
      DatabaseValue::FromJson("{" + SeasonJson("s", "2027-01-01T00:00:00", 2400, {100, 100, 100, 100, 100}) + "}");
  std::string json = node.ToJson();
  // The first match is level 2's key, and its four characters are exchanged. This leans on
  // ToJson() writing the colon right behind the key; if nothing were found, replace() would throw.
  json.replace(json.find("\"2\":"), 4, "\"7\":");
  Controller::Instance->OnSeasonsRead(DatabaseValue::FromJson(json));
  ASSERT_EQ(Controller::CurrentSeason->LevelsCount(), 5);

  // The levels are now 1, 3, 4, 5 and 7. The climb asks for CurrentLevel + 1, finds no level 2 and
  // leaves the 300 stars whole instead of jumping to 3.
  Pass().PlusStars(300, false);
  EXPECT_EQ(std::tuple(Pass().CurrentLevel, Pass().Stars), std::tuple(1, 300)) << "The season lacks level 2";
  EXPECT_EQ(Pass().GetNextLevelStars(), -1);
  ASSERT_TRUE(Pass().RewardsOf(7));
  EXPECT_TRUE(Pass().RewardsOf(1)->FreeGot) << "The old flags stay";
}

TEST_F(SeasonPassTest, ARewardIsTakenOnceAndOnlyWhenItsButtonWouldAllowIt) {
  RunSeason("s", 2);
  const int coins = PlayerData::Coins;
  const int crystals = PlayerData::Crystals;
  EXPECT_FALSE(Pass().TakeReward(1, false, kOrigin)) << "Not reached";
  // Exactly the price of level 1. Level 2 stays locked, which is why the number of available items
  // is 0 at the end, when both sides of level 1 are taken.
  Pass().PlusStars(100, false);
  EXPECT_FALSE(Pass().TakeReward(1, true, kOrigin)) << "Without the pass";
  EXPECT_TRUE(Pass().TakeReward(1, false, kOrigin));
  EXPECT_FALSE(Pass().TakeReward(1, false, kOrigin)) << "Taken";
  EXPECT_FALSE(Pass().TakeReward(9, false, kOrigin)) << "No such level";
  Pass().OnSeasonPassBought();
  EXPECT_TRUE(Pass().TakeReward(1, true, kOrigin));
  EXPECT_FALSE(Pass().TakeReward(1, true, kOrigin));
  EXPECT_EQ(std::tuple(PlayerData::Coins - coins, PlayerData::Crystals - crystals), std::tuple(100, 7));
  EXPECT_EQ(Pass().GetAvailableItemsNumber(), 0);
}

TEST_F(SeasonPassTest, ARuneRewardWithoutItsRuneStaysUntaken) {
  // Written by hand because SeasonJson() pays coins and crystals. A start of 0 with 1000000 hours
  // lasts about 114 years, so the season is running at the test's date.
  Announce({R"("s": {"Id": "s", "Name": "N", "Description": "D", "AppVersion": 1, "Start": 0,
                     "DurationInHours": 1000000, "Levels": {"1": {"Stars": 5, "FreeType": "RUNE", "FreeAmount": 2,
                     "FreeRarity": "EPIC", "VipType": "GOLD", "VipAmount": 1}},
                     "LastReward": {"Stars": 0, "Type": "GOLD", "Amount": 50}})"});
  Pass().PlusStars(5, false);
  const Crafting::Database withoutRunes;
  // exchange() puts an empty database in and returns the old pointer. It must go back before
  // `withoutRunes` leaves its scope, so the check in between is an EXPECT, which does not leave
  // the test when it fails.
  const Crafting::Database* const database = std::exchange(Crafting::Controller::Database, &withoutRunes);
  EXPECT_FALSE(Pass().TakeReward(1, false, kOrigin));
  Crafting::Controller::Database = database;
  EXPECT_TRUE(Pass().RewardsOf(1)->CanTakeFree());
  // A final price of 0 cannot divide the 500 stars, so the count is 0 and taking it is refused
  // with the stars untouched.
  Pass().PlusStars(500, false);
  EXPECT_EQ(Pass().GetFinalRewardAvailableNumber(), 0) << "A final reward of no stars is never free";
  EXPECT_FALSE(Pass().TakeFinalReward(kOrigin));
  EXPECT_EQ(Pass().Stars, 500);
}

TEST_F(SeasonPassTest, ANewSeasonStartsOverAndKeepsThePassesBought) {
  RunSeason("one", 3);
  Pass().PlusStars(250, false);
  // Leaves the moneybox short of full, so that the full box of the next season shows a refill.
  Pass().UseMoneyBoxStars(10, false);
  Pass().OnSeasonPassBought();
  EXPECT_TRUE(Pass().SeasonPassActive);

  RunSeason("two", 3);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel, Pass().MoneyBoxFull(), Pass().SeasonPassActive),
            std::tuple(0, 0, true, false));
  EXPECT_THAT(Flags(),
              ElementsAre(std::tuple(1, false, false), std::tuple(2, false, false), std::tuple(3, false, false)));

  // Stars and levels belong to the running season, but the ids of bought passes are kept, so
  // coming back to "one" finds its pass again. The last check wants the id exactly once, with
  // nothing for "two".
  RunSeason("one", 3);
  EXPECT_TRUE(Pass().SeasonPassActive) << "The pass bought for that season counts again";
  Restart();
  RunSeason("one", 3);
  EXPECT_TRUE(Pass().SeasonPassActive);
  EXPECT_THAT(*Pass().GetSaveSnapshot().BoughtPassIds, ElementsAre("one"));
}

TEST_F(SeasonPassTest, TheProgressComesBackAfterARestart) {
  RunSeason("s", 3);
  // Level 1 takes 100 of the 160 stars; the 60 left and the level are what has to come back.
  Pass().PlusStars(160, false);
  Pass().TakeReward(1, false, kOrigin);
  Pass().UseMoneyBoxStars(20, true);
  const int moneybox = Pass().MoneyBox;
  // The saved form holds whole seconds, so the dates are compared as text. The default date stands
  // in for an empty one, so the comparison needs no branch.
  const std::string spent = Pass().MoneyBoxSpendDate.value_or(DateTime()).ToString();
  Restart();
  RunSeason("s", 3);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().CurrentLevel, Pass().MoneyBox), std::tuple(60, 1, moneybox));
  EXPECT_EQ(Pass().MoneyBoxSpendDate.value_or(DateTime()).ToString(), spent) << "Saved to the second";
  EXPECT_FALSE(Pass().MoneyBoxFull());
  EXPECT_TRUE(Pass().RewardsOf(1)->FreeGot);
  EXPECT_FALSE(Pass().TakeReward(1, false, kOrigin));
}

TEST_F(SeasonPassTest, TheMoneyboxRefillsByWholeIntervalsOfLocalTime) {
  // Ten stars an hour up to 100. Spending 25 leaves 75 and starts the interval at the present
  // moment.
  Settings().MoneyBoxMaxStars = 100;
  Settings().MoneyBoxStarsIncome = 10;
  Settings().MoneyBoxStarsIncomeInterval = 3600;
  Pass().FillMoneyBox(100);
  const DateTime start = DateTime::Now();
  Pass().UseMoneyBoxStars(25, true);
  EXPECT_EQ(Pass().MoneyBoxSpendDate, start);

  // 150 minutes are two whole hours and a half: 75 + 20 = 95, and the date moves on by two hours,
  // not to now, so the half hour still counts. 1800 seconds remain, and the countdown reports one
  // more.
  MoveCalendar(TimeSpan::FromMinutes(150));
  Pass().CheckMoneyBoxStatus(true);
  EXPECT_EQ(Pass().MoneyBox, 95);
  EXPECT_EQ(Pass().MoneyBoxSpendDate, start.AddHours(2));
  EXPECT_EQ(Pass().GetSecondsToNextMoneyBoxIncome(), 1801);

  // Now lies before the stored date. The wait is held to one full interval, 3600 + 1, where the
  // plain difference would come to more than a day.
  MoveCalendar(TimeSpan::FromHours(-30));
  EXPECT_EQ(Pass().GetSecondsToNextMoneyBoxIncome(), 3601) << "The running interval restarts from now";
  Pass().CheckMoneyBoxStatus(true);
  EXPECT_EQ(Pass().MoneyBox, 95) << "A clock set back takes nothing away";
  EXPECT_EQ(Pass().GetSecondsToNextMoneyBoxIncome(), 3601);
  // One whole interval after the restart: 95 + 10 is capped at 100, and a full box drops its date
  // because nothing is left to count down.
  MoveCalendar(TimeSpan::FromHours(1));
  Pass().CheckMoneyBoxStatus(true);
  EXPECT_EQ(std::tuple(Pass().MoneyBox, Pass().MoneyBoxSpendDate), std::tuple(100, std::optional<DateTime>()));
}

TEST_F(SeasonPassTest, MatchStarsComeOutOfTheMoneyboxAndTheBonusOnTop) {
  RunSeason("s", 3);
  // Leaves 12 in the box. A match result of 30 then pays just those 12, and the 4 passed with
  // false come on top without touching the box: 16.
  Pass().UseMoneyBoxStars(Pass().MoneyBox - 12, false);
  Pass().PlusStars(30, true);
  Pass().PlusStars(4, false);
  EXPECT_EQ(std::tuple(Pass().Stars, Pass().MoneyBox), std::tuple(16, 0));
  Pass().PlusStars(30, true);
  EXPECT_EQ(Pass().Stars, 16) << "An empty moneybox pays nothing";
}

TEST_F(SeasonPassTest, BoughtLevelsStopAtTheLastAndNeedCrystals) {
  RunSeason("s", 100);
  // 95 plus the 10 of the purchase would be 105, so the cap at 100 is what gets checked.
  Pass().IncreaseLevels(95, true);
  Pass().OnSeasonPassAnd10LevelsBought();
  EXPECT_EQ(Pass().CurrentLevel, 100);
  EXPECT_TRUE(Pass().RewardsOf(100)->CanTakeVip());
  const int cost = Settings().SeasonPassLevelUpCrystalsCost;
  // The price is in hand, so the refusal below comes from the last level and not from a lack of
  // crystals.
  PlayerData::PlusCrystals(cost);
  EXPECT_FALSE(Pass().BuyLevel()) << "Nothing is above the last level";

  RunSeason("t", 3);
  // Down to 0 crystals, then exactly one price: the purchase must give one level, no stars, and
  // take the whole sum.
  PlayerData::SpendCrystals(PlayerData::Crystals);
  EXPECT_FALSE(Pass().BuyLevel());
  PlayerData::PlusCrystals(cost);
  EXPECT_TRUE(Pass().BuyLevel());
  EXPECT_EQ(std::tuple(Pass().CurrentLevel, Pass().Stars, PlayerData::Crystals), std::tuple(1, 0, 0));
}

TEST_F(SeasonPassTest, SumsSaturateInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  RunSeason("s", 3);
  Pass().IncreaseLevels(kMost, false);
  // The second call starts from level 3, so a plain sum would overflow an int.
  Pass().IncreaseLevels(kMost, false);
  EXPECT_EQ(Pass().CurrentLevel, 3);
  // The last level is already reached, so no level takes stars out of this sum, and max - 5 + 10
  // has to stop at max.
  Pass().Stars = kMost - 5;
  Pass().PlusStars(10, false);
  EXPECT_EQ(Pass().Stars, kMost);
  Pass().FillMoneyBox(kMost);
  Pass().FillMoneyBox(kMost);
  EXPECT_EQ(Pass().MoneyBox, Settings().GetMoneyBoxMaxStars());
  Pass().UseMoneyBoxStars(kMost, false);
  EXPECT_EQ(Pass().MoneyBox, 0);
}

TEST_F(SeasonPassTest, APurchaseWithoutASeasonGrantsNothing) {
  // An empty list is not enough by itself; UpdateCurrentSeason() has to drop the chosen season
  // too.
  Controller::Seasons.clear();
  Controller::UpdateCurrentSeason();
  Pass().OnSeasonPassBought();
  Pass().OnSeasonPassAnd10LevelsBought();
  EXPECT_FALSE(Pass().SeasonPassActive);
  EXPECT_EQ(Pass().CurrentLevel, 0);
  EXPECT_FALSE(Pass().GetSaveSnapshot().BoughtPassIds.value_or(std::vector<std::string>()).size());
}

}  // namespace

namespace {

// Rows of the season pass screen, and how many of them are in use.
std::pair<int, int> RowsOf(const Node& node) {
  std::pair<int, int> rows;
  for (const Node* child : node.Children()) {
    // A row is counted and not searched further; other nodes are searched down to their last
    // child.
    if (dynamic_cast<const SeasonPass::SeasonPassReward*>(child)) {
      ++rows.first;
      rows.second += child->IsActive() ? 1 : 0;
    } else {
      const auto [all, active] = RowsOf(*child);
      rows.first += all;
      rows.second += active;
    }
  }
  return rows;
}

// On the main menu, where the screen opens from.
class SeasonPassScreenTest : public SeasonPassTest {
 protected:
  // The profile is applied first and the restart brings the game up with it. The constructor runs
  // before SetUp(), so the wait for the seasons happens in the restarted game.
  SeasonPassScreenTest() {
    ApplyProfile("veteran", *this);
    Restart();
    Wait(2);
  }
};

float BarHeight() {
  Node* bar = FindUnclipped("level_bar");
  // A bar that is not found fails the test with the scene in the message and gives 0, so the null
  // pointer is not followed.
  if (!bar) ADD_FAILURE() << DescribeScene();
  return bar ? static_cast<Widget&>(*bar).Size().y : 0;
}

TEST_F(SeasonPassScreenTest, RowsFollowTheSeasonAndTheBarFollowsTheLevel) {
  // Ten levels more than _prefsCount, so the screen has to add rows. With 100 stars a level, the
  // later steps go up one level at a time.
  RunSeason("long", SeasonPassScreen::_prefsCount + 10);
  ScreenManager::Instance->ShowSeasonPassScreen();
  Wait(1);
  const Node& screen = *SeasonPassScreen::Instance;
  EXPECT_EQ(RowsOf(screen), std::pair(SeasonPassScreen::_prefsCount + 10, SeasonPassScreen::_prefsCount + 10));
  EXPECT_FALSE(FindVisible("level_up")) << "At level 0 no level can be bought";
  EXPECT_TRUE(RequireVisible("row#1/vip/lock").node);
  EXPECT_TRUE(PointReaching(RequireVisible("row#1/vip"))) << "Without the pass the paid side offers it";
  EXPECT_FALSE(PointReaching(RequireVisible("row#1/free")));

  const float empty = BarHeight();
  Pass().PlusStars(100, false);
  Wait(0.5f);
  const float first = BarHeight();
  // Covers exactly the price of the one level bought through the dialog.
  PlayerData::PlusCrystals(Settings().SeasonPassLevelUpCrystalsCost);
  Tap("level_up");
  Wait(0.6f);
  Tap("season_level_up/buy");
  Wait(0.6f);
  EXPECT_EQ(Pass().CurrentLevel, 2);
  EXPECT_GT(first, empty);
  // From level 1 to 2 the bar grows by one row height exactly. The first step is checked for
  // growth alone.
  EXPECT_FLOAT_EQ(BarHeight() - first, SeasonPassScreen::_rewardHeight);

  RunSeason("short", 3);
  Wait(0.5f);
  EXPECT_EQ(RowsOf(screen), std::pair(SeasonPassScreen::_prefsCount + 10, 3)) << "The extra rows stay for later";
}

TEST_F(SeasonPassScreenTest, TheFinalRewardIsOfferedOnlyWhenTheStarsPayForIt) {
  // The one level costs 100 of the 300 stars, so 200 remain: enough for 150, while a price of 0 is
  // not offered. The ids differ by price, so the second round starts over with no stars from the
  // first.
  for (const int price : {0, 150}) {
    RunSeason(fmt::format("final_{}", price), 1, price);
    Pass().PlusStars(300, false);
    ScreenManager::Instance->ShowSeasonPassScreen();
    Wait(1);
    EXPECT_EQ(PointReaching(RequireVisible("final_reward/take")).has_value(), price > 0) << "A price of " << price;
    ScreenManager::Instance->ShowScrollMenu();
    Wait(1);
  }
}

}  // namespace
