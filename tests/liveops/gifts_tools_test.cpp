/*
 * Runs the two gift tools headless on a test database and checks what an operator sees, edits and
 * pushes. A fixture lays a JSON tree into the database and has the manager read it; a test then
 * acts on the manager directly or through taps and typing, and checks the database, the manager
 * and the screen. Ended pushes arrive through OnPushEnded and become outcomes by comparison with
 * the error lines logged so far. Reads and pushes take several frames, so steps wait for IsLoaded
 * or let frames pass before checking. The last two tests start the tool themselves, because their
 * settings must be in place before it runs.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "liveops/gifts/setup/global_rewards_manager.h"
#include "liveops/gifts/setup/players_rewards_manager.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "services/game_version_checker.h"
#include "shell/localization_manager.h"
#include "support/tool_test.h"

namespace {

using PlayerRewards::GlobalRewardsManager;
using PlayerRewards::PlayersRewardsManager;
using PlayerRewards::Reward;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using RewardType = Reward::Content::RewardType;

// The fixture recognizes the line of a failed push by this text, so it has to match the wording
// that the tools log.
constexpr const char* kFailureStart = "Данные не были отправлены на сервер!";

// A gift node with the given key, start and version, granting 5 crystals.
std::string GiftNode(std::string_view id, std::int64_t startMs, int version = 0, std::string_view taken = "0") {
  // Doubled braces come out as single JSON braces. The id is used twice, so "kept" gives the Id
  // "kept" and the Caption "C_kept". The taken mark goes in without quotes and is stored as a
  // number.
  return fmt::format(R"({{"Id": "{0}", "Caption": "C_{0}", "AppVersion": {1}, "Start": {2}, "End": 4102444800000,
                        "Taken": {3}, "Content": {{"Type": "CRYSTALS", "Amount": "5"}}}})",
                     id, version, startMs, taken);
}

// One of the gift tools in place of the game, on a backend that each test lays out.
class GiftsToolTest : public ToolTest {
 protected:
  explicit GiftsToolTest(std::string_view tool) : ToolTest(tool) {
    // A push leaves at most one line at error level, and a successful one none.
    const auto heard = [this](bool success) {
      // The log is never cleared during a test, so this collects the lines of earlier pushes too,
      // and the counts below allow for them. After one failure there is one line and one outcome
      // that is not "success": a following success must still find one line, while a second
      // failure must find two, the last of which is its own.
      std::vector<std::string> pushLines;
      for (const std::string& line : log.errors) {
        // Error lines on other matters, such as the one about a gift that cannot be read, must not
        // count against a push. The last text would catch a success message logged at error level.
        if (line.find(kFailureStart) != std::string::npos || line.find("[Gifts]") != std::string::npos ||
            line.find("успешно") != std::string::npos) {
          pushLines.push_back(line);
        }
      }
      const std::size_t failures = std::ranges::count_if(outcomes, [](const auto& seen) { return seen != "success"; });
      if (success) {
        outcomes.emplace_back(pushLines.size() == failures ? "success" : "success with error lines");
      } else {
        outcomes.push_back(pushLines.size() == failures + 1 ? pushLines.back() : "failure with other error lines");
      }
    };
    // Connecting to both managers lets the same fixture serve either tool. The handler holds a
    // pointer to the fixture and uses its log and outcomes.
    PlayersRewardsManager::OnPushEnded.Connect(listener, heard);
    GlobalRewardsManager::OnPushEnded.Connect(listener, heard);
  }

  // Replaces the content of a text field and commits it with Enter. Only the last 14 characters
  // are erased, so a field that holds more would keep its beginning in front of the new text. An
  // empty text commits an empty field.
  void Retype(std::string_view path, std::string_view text) {
    ScrollTo(path);
    Tap(path);
    Press(Key::End);
    for (int i = 0; i < 14; ++i) Press(Key::Backspace);
    Type(text);
    Press(Key::Enter);
  }
  // Gives the first text under the node. A node without texts reads as empty, so the comparison in
  // the test fails plainly instead of reading past an empty list.
  std::string TextOf(std::string_view path) {
    const auto texts = TextsOf(*RequireVisible(path).node);
    return texts.empty() ? "" : texts.front();
  }
  // "success", or the failure line, for each push that has ended.
  const std::vector<std::string>& ResultLines() const { return outcomes; }

  // Members are destroyed in reverse order, so the listener goes first, while the log and the
  // outcomes that its handler uses still exist. Keep it declared last.
  LogCapture log;
  std::vector<std::string> outcomes;
  Owner listener;
};

class PlayersGiftsTest : public GiftsToolTest {
 protected:
  // Opens the search, types into one of its fields and starts that search.
  void Search(std::string_view field, std::string_view text, std::string_view start) {
    Tap("search");
    Tap(field);
    Type(text);
    Tap(start);
    Frames(2);
  }
  PlayersGiftsTest() : GiftsToolTest("player-gifts") {}

  void SetUp() override {
    // The tool starts a load by itself. Waiting for it to end keeps its result from mixing with
    // that of the reload below.
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
    // Ann has three gifts that can be read and two nodes that cannot: "noid" has no Id, and
    // "broken" has no content or dates. "other" is Bob's only gift, and the third player has no
    // name and no gifts of their own.
    Put("players_data",
        fmt::format(R"({{
      "u1": {{"Name": "Ann", "Rewards": {{"kept": {0}, "later": {1}, "gone": {2}, "noid": {{"Caption": "x"}},
                                        "broken": {{"Id": "broken", "AppVersion": 0}}}},
              "GlobalTakenRewards": {{"g7": 1}}}},
      "u2": {{"Name": "Bob", "Rewards": {{"other": {3}}}}},
      "u3": {{"GlobalTakenRewards": {{"g1": 1}}}}}})",
                    GiftNode("kept", 0), GiftNode("later", 5, 99999), GiftNode("gone", 7), GiftNode("other", 0)));
    Reload();
  }
  static PlayersRewardsManager& Manager() { return *PlayersRewardsManager::Instance; }
  void Reload() {
    Manager().LoadPlayersData();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  }
  // A push is followed by a fresh read, so what the manager holds afterwards comes from the
  // database. Look up players and gifts again after this call instead of using references taken
  // before it.
  void PushAndWait() {
    Manager().PushChanges();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  }
  // An unknown id throws and fails the test at once, so callers can use the reference without a
  // check.
  PlayerRewards::Player& Find(std::string_view id) {
    for (const auto& player : Manager().Players) {
      if (player->Id == id) return *player;
    }
    throw std::invalid_argument("no such player");
  }
};

TEST_F(PlayersGiftsTest, ReadsEveryPlayerAndListsGiftsForLaterBuildsButSkipsOnesItCannotRead) {
  std::vector<std::string> players;
  for (const auto& player : Manager().Players) players.push_back(player->Id + ":" + player->Name);
  EXPECT_THAT(players, ElementsAre("u1:Ann", "u2:Bob", "u3:"));
  std::vector<std::string> gifts;
  for (const Reward& gift : Find("u1").Rewards) gifts.push_back(gift.Id);
  // Ann's gifts come in the order of their keys, not of their starts: by start, "kept" at 0 would
  // come first and "gone" at 7 last. Other tests rely on this when they take Rewards[0].
  EXPECT_THAT(gifts, ElementsAre("gone", "kept", "later"));
  EXPECT_THAT(Find("u1").TakenGlobalRewards(), ElementsAre("g7"));
  EXPECT_THAT(fmt::format("{}", fmt::join(log.errors, "\n")), HasSubstr("broken"));
  // The first player is selected and shown, so the push writes them, but never the gift it could not read.
  PushAndWait();
  EXPECT_EQ(Read("players_data/u1/Rewards/broken").ToJson(), R"({"AppVersion":0,"Id":"broken"})");
  // The laid out data has no Id directly under a player, so finding one shows that the push wrote
  // this player, and its absence below shows that Bob was passed over.
  EXPECT_EQ(Read("players_data/u1/Id").Text(), "u1");
  EXPECT_FALSE(Read("players_data/u2/Id").Exists()) << "A player who was not shown is not written";
  EXPECT_THAT(ResultLines(), ElementsAre("success"));
}

TEST_F(PlayersGiftsTest, APushKeepsTheTakenMarksOfStoredGiftsAndWritesNewAndDeletedOnes) {
  PlayerRewards::Player& ann = Find("u1");
  Reward& made = Manager().CreateNewReward(ann);
  // Copied, because the later creation, the deletions and the push may move or drop the gift that
  // the reference points to.
  const std::string madeId = made.Id;
  // A gift made and deleted before any push has nothing stored to remove. It must not enter
  // DeletedRewards, where it would come before "gone" in the check below.
  Manager().DeleteReward(Manager().CreateNewReward(ann), ann);
  Manager().DeleteReward(ann.Rewards[0], ann);
  ASSERT_EQ(ann.DeletedRewards.at(0).Id, "gone");
  // The player takes the kept gift after the tool read it.
  Put("players_data/u1/Rewards/kept/Taken", "1");
  // The tool still holds the mark 0 for this gift. Writing that back would undo the player's
  // taking and offer the gift again.
  PushAndWait();
  EXPECT_EQ(Read("players_data/u1/Rewards/kept/Taken").Text(), "1");
  EXPECT_FALSE(Read("players_data/u1/Rewards/gone").Exists());
  const DatabaseValue stored = Read("players_data/u1/Rewards/" + madeId);
  EXPECT_EQ(stored.TryText("Taken"), "0");
  EXPECT_EQ(stored.TryText("Caption"), "You_Got_Reward_Key");
  EXPECT_EQ(stored.TryText("Content/Type"), "GOLD");
  EXPECT_EQ(stored.TryText("Content/Amount"), "100");
  // A new gift runs from the next midnight UTC to the midnight ten days after today. One made at
  // any hour on May 3 starts on May 4 and ends on May 13.
  const DateTime today = DateTime::UtcNow().Date();
  EXPECT_EQ(stored.TryText("Start"), std::to_string(today.AddDays(1).ToUnixMilliseconds()));
  EXPECT_EQ(stored.TryText("End"), std::to_string(today.AddDays(10).ToUnixMilliseconds()));
  std::vector<std::string> stays;
  const DatabaseValue gifts = Read("players_data/u1/Rewards");
  for (const auto& child : gifts.Children()) stays.push_back(child.key);
  // Stored children come back in key order, and the place of the generated id among them is not
  // known beforehand, so the expected keys are sorted too. "gone" and the gift that was deleted
  // before the push are absent.
  std::vector<std::string> expected{"broken", "kept", "later", "noid", madeId};
  std::ranges::sort(expected);
  EXPECT_EQ(stays, expected) << "Only the made gift was added, and the node beside the gifts was left alone";
}

TEST_F(PlayersGiftsTest, AFailedPushLogsOneLineNamingTheRulesAndNothingIsPushedWhileReadingOrAfterAFailedRead) {
  // Ann is shown and so is written anyway. Marking Bob as well gives the push two players to
  // write, and their failure must still end in a single line.
  Manager().OnPlayerModified(Find("u2"));
  FailService("database");
  Manager().PushChanges();
  Manager().PushChanges();  // The read that the first push started is still running.
  // Waiting for IsLoaded would only run out of time here, since the read after the push fails as
  // well.
  Frames(6);
  const auto lines = ResultLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("80"));
  EXPECT_FALSE(Manager().IsLoaded());
  RestoreService("database");
  // Working again, the database still receives nothing: after a failed read the manager holds no
  // data that a push could write. A discard does not bring the players back here, unlike in the
  // tool for global gifts.
  Manager().PushChanges();
  Manager().DiscardChanges();
  Frames(6);
  EXPECT_EQ(ResultLines().size(), 1u);
  EXPECT_TRUE(Manager().Players.empty());
  EXPECT_EQ(TextOf("page"), "- / -");
  EXPECT_FALSE(FindVisible("details"));
}

TEST_F(PlayersGiftsTest, PlayersArePagedAndFoundByPartsOfTheirNamesOrIds) {
  std::string players = "{";
  // Two digits make the key order the same as the number order. With the two players added below
  // there are 14, shown five to a page: 5, 5 and 4, so the third page starts at p11.
  for (int i = 1; i <= 12; ++i) players += fmt::format(R"({}"p{:02}": {{"Name": "N{}"}})", i > 1 ? "," : "", i, i);
  Put("players_data", players + R"(, "q1": {"Name": "Abc"}, "q2": {"Name": "xAB"}})");
  Put("players_data/p12/Name", R"("Анна")");
  Reload();
  Frames(2);
  EXPECT_EQ(TextOf("page"), "1 / 3");
  EXPECT_FALSE(PointReaching(RequireVisible("previous")));
  // Operators write in their own alphabet, and names come in every case.
  Search("search_name", "\u00a0аННа ", "find_by_name");
  EXPECT_EQ(TextOf("page"), "1 / 1");
  EXPECT_EQ(TextOf("player#1/name"), "Анна");
  Tap("search");
  Tap("all_players");
  Frames(2);
  Tap("next");
  Tap("next");
  Frames(2);
  EXPECT_EQ(TextOf("page"), "3 / 3");
  EXPECT_EQ(TextOf("player#1/id"), "p11");
  EXPECT_TRUE(FindVisible("player#4"));
  EXPECT_FALSE(FindVisible("player#5"));
  EXPECT_FALSE(PointReaching(RequireVisible("next")));

  Search("search_name", "ab", "find_by_name");
  EXPECT_EQ(TextOf("page"), "1 / 1");
  EXPECT_EQ(TextOf("player#1/name"), "Abc");
  EXPECT_EQ(TextOf("player#2/name"), "xAB");
  // Blanks start no search, but the window closes.
  Search("search_id", "   ", "find_by_id");
  EXPECT_FALSE(FindVisible("search_panel"));
  EXPECT_EQ(TextOf("player#1/name"), "Abc");
  // The letter case of ids is ignored as well. "P1" is part of p10, p11 and p12 but not of p01, so
  // the third row is p12.
  Search("search_id", "P1", "find_by_id");
  EXPECT_EQ(TextOf("page"), "1 / 1");
  EXPECT_EQ(TextOf("player#3/id"), "p12");
  Search("search_name", "zzz", "find_by_name");
  EXPECT_EQ(TextOf("page"), "- / -");
  EXPECT_FALSE(FindVisible("details"));
}

TEST_F(PlayersGiftsTest, TheEditorKeepsEveryFieldWithinItsBounds) {
  Tap("player#2/select");
  Frames(2);
  // The reference stays good for the whole test, since nothing here pushes or reads again and
  // edits change the gift in place.
  const Reward& gift = Find("u2").Rewards[0];
  struct Case {
    std::vector<std::pair<const char*, const char*>> typed;
    DateTime::Fields start;
  };
  // The steps build on each other, and each field is corrected as it is committed, so year and
  // month come before the day that they limit. The gift starts on 1970-01-01: year 2023 and month
  // 2 cut day 31 to 28, and 2024 allows 29. An empty year becomes 1, which is no leap year, so
  // that 29 falls back to 28; hour 24 becomes 23 and minute 75 becomes 59.
  const std::vector<Case> cases{
      {{{"start_year", "2023"}, {"start_month", "2"}, {"start_day", "31"}}, {2023, 2, 28, 0, 0}},
      {{{"start_year", "2024"}, {"start_day", "31"}}, {2024, 2, 29, 0, 0}},
      // The day stays within February of the year 1.
      {{{"start_year", ""}, {"start_hour", "24"}, {"start_minutes", "75"}}, {1, 2, 28, 23, 59}},
  };
  for (const Case& step : cases) {
    for (const auto& [field, text] : step.typed) Retype(field, text);
    const DateTime::Fields at = gift.Start.ToFields();
    EXPECT_EQ(std::tuple(at.year, at.month, at.day, at.hour, at.minute),
              std::tuple(step.start.year, step.start.month, step.start.day, step.start.hour, step.start.minute));
  }
  EXPECT_EQ(TextOf("start_day"), "28");
  Retype("amount", "0");
  EXPECT_EQ(gift.RewardContent.Amount, 1);
  ASSERT_EQ(gift.RewardContent.Type, RewardType::CRYSTALS);
  // This is more than a 32-bit integer holds, so it has to end at the limit for crystals and not
  // wrap to some other number.
  Retype("amount", "99999999999");
  EXPECT_EQ(gift.RewardContent.Amount, 100000);
  EXPECT_EQ(TextOf("amount_limit"), "100000 at most");
  Retype("app_version", "");
  EXPECT_EQ(gift.RequiredGameVersion, 0);
  // The caption takes as many characters as the form says, and no more.
  const std::string caption(Reward::kLongestCaption + 50, 'w');
  Retype("caption", caption);
  EXPECT_EQ(gift.CaptionKey, caption.substr(0, Reward::kLongestCaption));
  EXPECT_THAT(TextsOf(*RequireVisible("details").node), Contains(HasSubstr(fmt::to_string(Reward::kLongestCaption))));
}

TEST_F(PlayersGiftsTest, TheContentTypeShowsTheFieldsItUsesAndTheRuneNumberStaysWithinFive) {
  Tap("player#2/select");
  Frames(2);
  const Reward& gift = Find("u2").Rewards[0];
  EXPECT_FALSE(FindVisible("rarity"));
  ScrollTo("type");
  Tap("type");
  Frames(2);
  // The options of the list are named by the numeric value of the type, so the name follows the
  // enum if its order changes.
  Tap(fmt::format("option_{}", static_cast<int>(RewardType::RUNE)));
  Frames(2);
  EXPECT_EQ(gift.RewardContent.Type, RewardType::RUNE);
  for (const char* shown : {"rarity", "rune_id"}) EXPECT_TRUE(FindUnclipped(shown)) << shown;
  for (const char* hidden : {"card", "hero"}) EXPECT_FALSE(FindUnclipped(hidden)) << hidden;
  Retype("rune_id", "9");
  EXPECT_EQ(gift.RewardContent.RawRuneId, 5);
  Retype("rune_id", "0");
  EXPECT_EQ(gift.RewardContent.RawRuneId, 1);
  // The amount stays within what the type may grant, and the note beside it says so.
  Retype("amount", "5000");
  EXPECT_EQ(gift.RewardContent.Amount, 1000);
  EXPECT_EQ(TextOf("amount_limit"), "1000 at most");
  ScrollTo("type");
  Tap("type");
  Frames(2);
  Tap(fmt::format("option_{}", static_cast<int>(RewardType::CHEST)));
  Frames(2);
  // Nothing was typed here: changing the type alone cuts the 1000 left from the rune to the lower
  // limit of a chest, in the gift and in its field alike.
  EXPECT_EQ(gift.RewardContent.Amount, 100);
  EXPECT_EQ(TextOf("amount"), "100");
  EXPECT_EQ(TextOf("amount_limit"), "100 at most");
  // A personal gift's row tells whether the player has taken it.
  ScrollTo("gift#1/taken");
  EXPECT_EQ(TextOf("gift#1/taken"), "Taken: False");
}

class GlobalGiftsTest : public GiftsToolTest {
 protected:
  GlobalGiftsTest() : GiftsToolTest("global-gifts") {}

  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
    // The gifts are laid out of order. "later" asks for a build above this one, "stray" has no Id
    // and "broken" has nothing else, so only three are listed. The bonus sits in the same node as
    // the gifts but is read apart from them.
    Load(fmt::format(R"({{"may5": {}, "may1": {}, "may3": {}, "later": {}, "stray": {{"Caption": "x"}},
                        "broken": {{"Id": "broken"}},
                        "AttendanceBonus": {{"Attendance": 1, "Caption": "Welcome", "AppVersion": 1,
                                             "Content": {{"Type": "CRYSTALS", "Amount": "20"}}}}}})",
                     GiftNode("may5", kMay1 + 4 * kDay), GiftNode("may1", kMay1), GiftNode("may3", kMay1 + 2 * kDay),
                     GiftNode("later", kMay1, 99999)));
  }
  // Both are in milliseconds, the unit of the stored Start and End, so whole days can be added to
  // a start directly.
  static constexpr std::int64_t kMay1 = 1777593600000;
  static constexpr std::int64_t kDay = 86400000;
  static GlobalRewardsManager& Manager() { return *GlobalRewardsManager::Instance; }
  void Load(std::string_view json) {
    Put("global_rewards", json);
    Manager().LoadData();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  }
  void PushAndWait() {
    Manager().PushChanges();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const Reward& gift : Manager().Rewards) ids.push_back(gift.Id);
    return ids;
  }
};

TEST_F(GlobalGiftsTest, ListsTheGiftsForThisBuildByStartAndWritesTheKeptOnesAndTheDeletions) {
  EXPECT_THAT(Ids(), ElementsAre("may1", "may3", "may5"));
  ASSERT_TRUE(Manager().AttendanceBonus);
  EXPECT_EQ(Manager().AttendanceBonus->CaptionKey, "Welcome");
  Frames(2);
  EXPECT_EQ(TextOf("gift#1/id"), "Id: may1");
  EXPECT_FALSE(FindVisible("gift#1/taken"));

  Manager().DeleteReward(Manager().Rewards[1]);
  // Again a gift that is made and dropped before the push, so its id must never reach the
  // database.
  const std::string regretted = Manager().CreateNewReward().Id;
  Manager().DeleteReward(Manager().NewRewards.back());
  const std::string made = Manager().CreateNewReward().Id;
  Manager().Rewards[0].CaptionKey = "Edited";
  PushAndWait();
  EXPECT_THAT(Ids(), ElementsAre("may1", "may5", made));
  EXPECT_EQ(Read("global_rewards/may1/Caption").Text(), "Edited");
  EXPECT_FALSE(Read("global_rewards/" + regretted).Exists());
  EXPECT_EQ(Read("global_rewards/later/AppVersion").Text(), "99999") << "A gift for a later build is left alone";
  EXPECT_EQ(Read("global_rewards/broken").ToJson(), R"({"Id":"broken"})");
  EXPECT_EQ(Read("global_rewards/stray").ToJson(), R"({"Caption":"x"})");
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/Caption").Text(), "Welcome");
  EXPECT_THAT(ResultLines(), ElementsAre("success"));
}

TEST_F(GlobalGiftsTest, ABonusHiddenFromThisBuildStaysUnlessTheOperatorPutsOneInItsPlace) {
  const std::string hidden = R"({"AttendanceBonus": {"Attendance": 1, "Caption": "Future", "AppVersion": 99999,
                                                     "Content": {"Type": "GOLD", "Amount": "1"}}})";
  Load(hidden);
  EXPECT_FALSE(Manager().AttendanceBonus);
  // The manager holds no bonus because this build may not see the stored one, not because it was
  // removed. The push has to tell these apart, or it would delete a bonus meant for later builds.
  PushAndWait();
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/Caption").Text(), "Future");

  Manager().CreateAttendanceBonus();
  const auto& made = *Manager().AttendanceBonus;
  EXPECT_EQ(std::tuple(made.CaptionKey, made.RequiredGameVersion, made.RewardContent.Type, made.RewardContent.Amount),
            std::tuple("Caption", 0, RewardType::GOLD, 1));
  PushAndWait();
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/Caption").Text(), "Caption");
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/AppVersion").Text(), "0");

  // A bonus that this build sees goes when the operator removes it.
  Manager().DeleteAttendanceBonus();
  PushAndWait();
  EXPECT_FALSE(Read("global_rewards/AttendanceBonus").Exists());
}

TEST_F(GlobalGiftsTest, TheBonusWindowAddsEditsAndRemovesTheBonus) {
  Load("{}");
  Frames(2);
  EXPECT_FALSE(FindVisible("details"));
  Tap("attendance");
  Frames(2);
  EXPECT_EQ(TextOf("bonus_status"), "Бонус посещения отсутствует");
  EXPECT_FALSE(FindVisible("remove_bonus"));
  EXPECT_FALSE(FindVisible("bonus_window/bonus"));
  Tap("add_bonus");
  Frames(2);
  EXPECT_EQ(TextOf("bonus_status"), "Бонус посещения активен");
  Retype("bonus_window/amount", "0");
  EXPECT_EQ(Manager().AttendanceBonus->RewardContent.Amount, 1);
  Retype("bonus_window/amount", "250");
  Retype("bonus_window/caption", "Welcome_Back");
  Tap("bonus_window/close");
  // A discard forgets a bonus that was never pushed.
  Manager().DiscardChanges();
  ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  EXPECT_FALSE(Manager().AttendanceBonus);
  Tap("attendance");
  Tap("add_bonus");
  Frames(2);
  Retype("bonus_window/amount", "250");
  Tap("bonus_window/close");
  // Pushed with the button and not through the manager, which also covers the way from the edited
  // window to the database.
  Tap("push");
  ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/Content/Amount").Text(), "250");
  EXPECT_EQ(Read("global_rewards/AttendanceBonus/Attendance").Text(), "1");
  // Pushed as added, its caption is a real text for the players who come back.
  const std::string caption = Read("global_rewards/AttendanceBonus/Caption").Text();
  EXPECT_EQ(caption, "Caption");
  EXPECT_THAT(LocalizationManager::GetTranslate(caption), HasSubstr("Welcome back!"));
}

TEST_F(GlobalGiftsTest, AGiftIsAddressedByItsKeyWhateverItsStoredIdSays) {
  Load(fmt::format(R"({{"odd": {}, "keep": {}}})", GiftNode("", kMay1), GiftNode("keep", kMay1 + kDay)));
  // The first gift's stored Id does not match its key, yet the manager lists it under the key. The
  // order also shows sorting by start, since by key "keep" would come first. A deletion by the
  // stored Id would miss this node.
  ASSERT_THAT(Ids(), ElementsAre("odd", "keep"));
  Manager().DeleteReward(Manager().Rewards[0]);
  PushAndWait();
  EXPECT_FALSE(Read("global_rewards/odd").Exists());
  EXPECT_EQ(Read("global_rewards/keep/Caption").Text(), "C_keep") << "Deleting one gift removes no other";
  EXPECT_THAT(Ids(), ElementsAre("keep"));
}

TEST_F(GlobalGiftsTest, AFailedPushLogsOneLineNamingTheRulesAndADiscardReadsAgainAfterAFailedRead) {
  FailService("database");
  Manager().PushChanges();
  Frames(6);
  const auto lines = ResultLines();
  ASSERT_EQ(lines.size(), 1u) << "One line for the bonus and the three gifts together";
  EXPECT_THAT(lines[0], HasSubstr("141"));
  EXPECT_FALSE(Manager().IsLoaded());
  RestoreService("database");
  // Ignored, because the failed read left nothing loaded: the count of ended pushes stays at one.
  // Only the discard below starts a new read.
  Manager().PushChanges();
  Frames(6);
  EXPECT_EQ(ResultLines().size(), 1u);
  Manager().DiscardChanges();
  ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  EXPECT_THAT(Ids(), ElementsAre("may1", "may3", "may5"));
}

}  // namespace

namespace {

// The tool runs without the game, which would otherwise have read the build's number.
TEST(GlobalGiftsStart, TheToolKnowsTheBuildItRunsInAndShowsWhatIsMeantForIt) {
  // The number is static and may be left over from an earlier test in the same process. Clearing
  // it before the start shows that the tool finds it by itself; at 0, a bonus that asks for
  // version 1 would be hidden.
  GameVersionChecker::CurrentBundleVersion = 0;
  RunOptions options;
  options.game.tool = "global-gifts";
  HeadlessRun tool(options);
  ASSERT_TRUE(tool.WaitUntil([] { return GlobalRewardsManager::Instance->IsLoaded(); }, 5));
  EXPECT_GE(GameVersionChecker::CurrentBundleVersion, 1);
  // The backend's own bonus is meant for the first build on.
  EXPECT_TRUE(GlobalRewardsManager::Instance->AttendanceBonus);
  tool.Close();
}

// Without the backend nothing is read, and a discard, which also works after a failed read, has nothing to read again.
TEST(GlobalGiftsStart, WithoutTheBackendADiscardReadsNothing) {
  // Created before the run, so that it also hears the errors logged while the tool starts.
  const LogCapture log;
  RunOptions options;
  options.game.tool = "global-gifts";
  options.game.platform.failing = {"backend"};
  HeadlessRun tool(options);
  tool.Wait(1);
  EXPECT_THAT(fmt::format("{}", fmt::join(log.errors, "\n")), HasSubstr("dependencies are not available"));
  tool.Tap("discard");
  tool.Wait(1);
  EXPECT_FALSE(GlobalRewardsManager::Instance->IsLoaded());
  // Checked besides IsLoaded, because a read that was started and never ended would also leave the
  // data unloaded.
  EXPECT_FALSE(GlobalRewardsManager::Instance->IsLoading());
  tool.Close();
}

}  // namespace
