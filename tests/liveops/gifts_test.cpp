/*
 * Tests how gifts are read from backend nodes, offered in the menu, paid out and marked as taken.
 * `GiftRecords` works on the records alone: JSON goes into `Reward::Read`, and fields or save
 * changes come out. `Gifts` drives a signed-in game: a test puts nodes into the backend, restarts
 * so that the game reads them, then collects through the window and compares the captions and the
 * player's balances. Nodes therefore have to be in place before `Restart()`, and balances are
 * noted after it. Some tests hand nodes straight to the controller instead.
 */
#include <fmt/format.h>

#include <limits>

#include "battle/deck_manager.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/utils/rarity_extensions.h"
#include "harness/inspection.h"
#include "harness/matches.h"
#include "harness/profiles.h"
#include "liveops/gifts/attendance_bonus.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "liveops/gifts/rewards_player.h"
#include "platform/platform.h"
#include "progression/chests/chests_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "services/authentification.h"
#include "services/backend_controller.h"
#include "shell/popup_manager.h"
#include "support/backend_nodes.h"
#include "support/game_test.h"

namespace {

using PlayerRewards::Reward;
using testing::ElementsAre;
using GiftType = Reward::Content::RewardType;

constexpr float kPatience = 5;  // Seconds.
// Those of the start are answered by then, so that a test's own answers come last.
constexpr float kStartUpReads = 2;  // Seconds.

// Parses a literal into the same value type a backend read yields, so records can be tested
// without a round trip.
DatabaseValue Json(std::string_view text) { return DatabaseValue::FromJson(text); }

constexpr std::int64_t kDay = 86'400'000;  // Milliseconds.

// A gift node that runs from a day ago to a month ahead; `more` adds keys to it, `content` to its content.
std::string GiftJson(std::string_view caption, std::string_view content = R"("Type": "GOLD", "Amount": 10)",
                     std::string_view more = "") {
  // The window is built around the current clock rather than fixed dates, so a gift counts as
  // running when the test puts it, and still does after a jump of less than 30 days.
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  // Doubled braces are fmt's escape for literal ones. `GiftJson("mine")` gives a gift of 10 gold
  // whose `Content` is `{"Type": "GOLD", "Amount": 10}`. Since `more` lands after the fixed keys,
  // passing `"AppVersion": "one"` puts that key in the text twice, and the test that does so
  // relies on the later one counting.
  return fmt::format(R"({{"Id": "x", "Caption": "{}", "AppVersion": 1, "Start": {}, "End": {}, "Content": {{{}}}{}}})",
                     caption, now - kDay, now + 30 * kDay, content, more.empty() ? "" : ", " + std::string(more));
}

// Reads as build 1 and dereferences the result at once, so it suits only nodes with an
// `AppVersion` of 1 or less; for a newer one `Read` returns nothing.
Reward ReadGift(std::string_view json, const std::string& key = "key") { return *Reward::Read(key, Json(json), 1); }

// The records need nothing of the game but its clock.
class GiftRecords : public GameTest {};

// Numbers may arrive as text or as numbers: `Start` is "1000" here while `End` is 5000, and both
// have to come out as milliseconds.
TEST_F(GiftRecords, AGiftNodeIsReadThroughTheTextOfItsValues) {
  const Reward gift = ReadGift(R"({"Id": "stale", "Caption": "C", "AppVersion": "1", "Start": "1000", "End": 5000,
                                   "Taken": "1", "Content": {"Type": "RUNE", "Amount": "3", "Rarity": "EPIC",
                                   "Card": "DRAGON", "Hero": "GENIE", "RuneId": "7"}})",
                               "node_key");
  EXPECT_EQ(gift.Id, "node_key") << "The key names the gift, so that its taken mark goes where it is read";
  EXPECT_EQ(std::tuple(gift.CaptionKey, gift.RequiredGameVersion, gift.Taken), std::tuple("C", 1, true));
  EXPECT_EQ(std::tuple(gift.Start.ToUnixMilliseconds(), gift.End.ToUnixMilliseconds()), std::tuple(1000, 5000));
  const Reward::Content& content = gift.RewardContent;
  EXPECT_EQ(std::tuple(content.Type, content.Amount, content.Rarity, content.CardType, content.HeroType),
            std::tuple(GiftType::RUNE, 3, CardRarity::EPIC, CardType::DRAGON, HeroType::GENIE));
  // The rune number is kept within 1 to 5 and counted from one, while `RuneId()` counts from zero.
  // The 7 in the node thus becomes 5, and the index 4.
  EXPECT_EQ(std::tuple(content.RawRuneId, content.RuneId()), std::tuple(5, 4));
}

// Optional values never make a gift unreadable. Names match by exact case, so "gold" is unknown
// and falls back to `CHEST`, not to `GOLD`. A rune number that is too low or not a number becomes
// 1: "0", "x" and -4 all do. `Taken` counts when it is the number 1, but the boolean `true` does
// not count.
TEST_F(GiftRecords, OptionalKeysAndUnknownNamesFallBackToTheirFirstValues) {
  const struct {
    const char* more;
    const char* content;
    bool taken;
    GiftType type;
    CardRarity rarity;
    int runeNumber;
  } cases[] = {
      {R"("Taken": true)", R"("Type": "GOLD", "Amount": 1, "RuneId": "0")", false, GiftType::GOLD, CardRarity::COMMON,
       1},
      {R"("Taken": 1)", R"("Type": "gold", "Amount": 1, "Rarity": "SHINY", "RuneId": "x")", true, GiftType::CHEST,
       CardRarity::COMMON, 1},
      {R"("Taken": "0")", R"("Type": "HERO", "Amount": 1, "Rarity": "MYTHICAL", "RuneId": -4)", false, GiftType::HERO,
       CardRarity::MYTHICAL, 1},
      {"", R"("Type": "CARD", "Amount": 1, "Card": {"no": "text"}, "RuneId": 3)", false, GiftType::CARD,
       CardRarity::COMMON, 3},
  };
  for (const auto& given : cases) {
    const Reward gift = ReadGift(GiftJson("c", given.content, given.more));
    SCOPED_TRACE(given.content);
    EXPECT_EQ(gift.Taken, given.taken);
    EXPECT_EQ(std::tuple(gift.RewardContent.Type, gift.RewardContent.Rarity, gift.RewardContent.RawRuneId),
              std::tuple(given.type, given.rarity, given.runeNumber));
    // No case names a usable card or hero. One gives an object in place of the card's name, and
    // that falls back just as a missing key does.
    EXPECT_EQ(std::tuple(gift.RewardContent.CardType, gift.RewardContent.HeroType),
              std::tuple(CardType::FIRE, HeroType::QUEEN));
  }
}

TEST_F(GiftRecords, AGiftThatLacksWhatItNeedsThrowsUnlessItIsForANewerBuild) {
  // The first seven nodes each lack one required key. The other five have them all, but one value
  // is no whole number that fits: a word, a fraction, an amount of 2147483648, which is one above
  // the largest `int`, or a start beyond 64 bits.
  const char* const broken[] = {
      R"({"Id": "x", "Caption": "c", "Start": 0, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Caption": "c", "AppVersion": 1, "Start": 0, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "AppVersion": 1, "Start": 0, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 0, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 0, "End": 1, "Content": {"Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 0, "End": 1, "Content": {"Type": "GOLD"}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": "new", "Start": 0, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": "soon", "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 0, "End": 1.5, "Content": {"Type": "GOLD", "Amount": 1}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 0, "End": 1, "Content": {"Type": "GOLD", "Amount": 2147483648}})",
      R"({"Id": "x", "Caption": "c", "AppVersion": 1, "Start": 99999999999999999999, "End": 1, "Content": {"Type": "GOLD", "Amount": 1}})",
  };
  for (const char* node : broken) EXPECT_THROW(Reward::Read("x", Json(node), 1), std::invalid_argument) << node;
  // The version is compared before the rest is parsed. A gift for build 2 may have a form that
  // build 1 cannot read, so "soon" as its start, and the keys it lacks, must give an empty result
  // and not an exception.
  EXPECT_EQ(Reward::Read("x", Json(R"({"AppVersion": 2, "Start": "soon"})"), 1), std::nullopt);
  EXPECT_TRUE(Reward::Read("x", Json(GiftJson("c")), 1)) << "A gift for this very build is read";
  EXPECT_TRUE(Reward::Read("x", Json(R"({"Id": "x", "Caption": "c", "AppVersion": 9, "Start": 0, "End": 1,
                                        "Content": {"Type": "GOLD", "Amount": 1}})"),
                           std::nullopt))
      << "Read for every build, as the operators' tool reads it";
  // The bonus follows the same two rules: without a caption it throws, and for a newer build it is
  // skipped before anything else is asked of it.
  EXPECT_THROW(InGameRewards::AttendanceBonus::Read(Json(R"({"AppVersion": 1, "Content": {"Type": "GOLD",
                                                             "Amount": 1}})"),
                                                    1),
               std::invalid_argument);
  EXPECT_EQ(InGameRewards::AttendanceBonus::Read(Json(R"({"AppVersion": 3})"), 1), std::nullopt);
}

// Both ends are exclusive. At exactly its last millisecond a gift is neither ongoing nor ended; it
// has ended one millisecond later.
TEST_F(GiftRecords, AGiftRunsStrictlyInsideItsWindow) {
  // `now` is read once and the gifts compare themselves with the clock later, so these checks need
  // a clock that stands still in between. A single millisecond of drift would make the first gift
  // ongoing.
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  const auto gift = [](std::int64_t start, std::int64_t end) { return Reward("g", "c", 1, start, end, false); };
  EXPECT_FALSE(gift(now, now + 1000).Ongoing());
  EXPECT_FALSE(gift(now - 1000, now).Ongoing());
  EXPECT_FALSE(gift(now - 1000, now).Ended());
  EXPECT_TRUE(gift(now - 1000, now - 1).Ended());
  EXPECT_TRUE(gift(now - 1, now + 1).Ongoing());
}

TEST_F(GiftRecords, TheSaveFormsHoldEveryKeyAndReadBackAlike) {
  // No content is set yet, so the first expectations pin the defaults that a new gift is saved
  // with: 100 gold, with the first rarity, card, hero and rune number.
  Reward gift("g1", "Caption", 4, 1000, 2000, false);
  // Keys of the save form are paths below the gift's node, such as `Content/Type`, which lets one
  // update write nested values.
  DatabaseChanges saved = gift.GetSaveData();
  EXPECT_EQ(saved.at("Content/Type").Text(), "GOLD");
  EXPECT_EQ(saved.at("Content/Amount").Text(), "100");
  EXPECT_EQ(std::tuple(saved.at("Content/Rarity").Text(), saved.at("Content/Card").Text(),
                       saved.at("Content/Hero").Text(), saved.at("Content/RuneId").Text()),
            std::tuple("COMMON", "FIRE", "QUEEN", "1"));
  EXPECT_EQ(std::tuple(saved.at("Start").Int64(), saved.at("End").Int64(), saved.at("Taken").Int()),
            std::tuple(1000, 2000, 0));

  // The rune number 9 is out of range on purpose: after the round trip it is 5, as the last
  // expectation of this gift shows.
  gift.SetContent({GiftType::HERO, 2, CardRarity::RARE, CardType::ICE, HeroType::VIKING, 9});
  gift.OnRewardTaken();
  const DatabaseReference node = DatabaseReference(Platform::Instance->database).Child("global_rewards/g1");
  node.Update(gift.GetSaveData());
  DatabaseValue stored;
  // The answer arrives in a later frame and is written through a reference to `stored`. The
  // variable has to outlive the callback, and the frames that follow have to pass before it is
  // read.
  node.Get({*Platform::Instance, [&](const Result<DatabaseValue>& read) { stored = *read; }});
  Frames(4);
  // Read as build 4, the version the gift asks for. With a lower build the result would be empty
  // and there would be nothing to dereference.
  const Reward back = *Reward::Read("g1", stored, 4);
  EXPECT_EQ(std::tuple(back.Id, back.CaptionKey, back.RequiredGameVersion, back.Taken, back.Start, back.End),
            std::tuple(gift.Id, gift.CaptionKey, 4, true, gift.Start, gift.End));
  EXPECT_EQ(std::tuple(back.RewardContent.Type, back.RewardContent.Amount, back.RewardContent.HeroType,
                       back.RewardContent.RawRuneId),
            std::tuple(GiftType::HERO, 2, HeroType::VIKING, 5));

  // The bonus sits at one fixed place and is not keyed like the gifts, so its save form carries an
  // `Attendance` flag and no `Id`.
  const InGameRewards::AttendanceBonus bonus("Welcome", 2);
  const DatabaseChanges bonusSaved = bonus.GetSaveData();
  EXPECT_EQ(std::tuple(bonusSaved.at("Attendance").Int(), bonusSaved.at("Content/Type").Text(),
                       bonusSaved.at("Content/Amount").Text(), bonusSaved.contains("Id")),
            std::tuple(1, "GOLD", "1", false));
}

TEST_F(GiftRecords, APlayersUpdateRewritesKeptGiftsAddsNewOnesAndRemovesDeletedOnes) {
  PlayerRewards::Player player("u1", "Ann");
  // `SetRewards` stands for what the backend already holds, while `AddReward` collects gifts the
  // backend has not seen. The two lists are saved differently, so removing from one does not mean
  // the same as removing from the other.
  player.SetRewards({Reward("kept", "c", 1, 0, 1, false), Reward("gone", "c", 1, 0, 1, true)});
  player.SetTakenGlobalRewards({"global"});
  player.AddReward(Reward("fresh", "c", 1, 0, 1, false));
  player.AddReward(Reward("regretted", "c", 1, 0, 1, false));
  // Taking back a new gift only drops it from `NewRewards`, as the backend has nothing to delete.
  // The next line removes a stored gift, which has to leave a trace in the update, or the node
  // would stay.
  player.RemoveReward(player.NewRewards.back());
  player.RemoveReward(player.Rewards.back());

  const DatabaseChanges changes = player.GetSaveData();
  EXPECT_EQ(
      std::tuple(changes.at("Id").Text(), changes.at("Name").Text(), changes.at("GlobalTakenRewards/global").Int()),
      std::tuple("u1", "Ann", 1));
  EXPECT_EQ(changes.at("Rewards/kept/Content/Type").Text(), "GOLD");
  EXPECT_EQ(changes.at("Rewards/fresh/Caption").Text(), "c");
  EXPECT_FALSE(changes.at("Rewards/gone").Exists()) << "Nothing at a deleted gift removes it";
  // The deleted gift was loaded as taken, yet no mark may be written below it: a value under the
  // removed node would contradict the removal in the same update.
  EXPECT_FALSE(changes.contains("Rewards/gone/Taken"));
  // A stored gift's mark is the player's, so it is never written back; a new gift's is.
  EXPECT_FALSE(changes.contains("Rewards/kept/Taken"));
  EXPECT_EQ(changes.at("Rewards/fresh/Taken").Int(), 0);
  EXPECT_FALSE(changes.contains("Rewards/regretted/Id")) << "A new gift taken back is never written";
  // Whether a shared gift can still be taken goes by its id in the player's taken list; the two
  // gifts here differ in nothing else.
  EXPECT_TRUE(player.CanTakeGlobalReward(Reward("other", "c", 1, 0, 1, false)));
  EXPECT_FALSE(player.CanTakeGlobalReward(Reward("global", "c", 1, 0, 1, false)));
}

// A signed-in player on a backend that the tests fill.
class Gifts : public GameTest {
 protected:
  Gifts() : GameTest("signed_in") {}

  // Every test needs the player's UID for the paths of personal gifts, so a failed sign-in stops
  // the test here instead of letting it write to a wrong path.
  void SetUp() override { ASSERT_TRUE(WaitUntil(BackendController::Authenticated, kPatience)); }

  void Put(const std::string& path, const std::string& json) { PutNode(*this, path, json); }
  void PutGlobal(const std::string& key, const std::string& json) { Put("global_rewards/" + key, json); }
  // The path is put together from the UID at the time of the call.
  void PutPersonal(const std::string& key, const std::string& json) {
    Put("players_data/" + BackendController::UID() + "/Rewards/" + key, json);
  }

  // Being visible is not enough: the button must also be reachable by a pointer, so a gift window
  // covered by another one does not count and no tap goes to the wrong window. The first lookup
  // guards the dereference in the second.
  bool GiftShows(float seconds = kPatience) {
    return WaitUntil([] { return FindVisible("gift/collect") && PointReaching(*FindVisible("gift/collect")); },
                     seconds);
  }
  static std::string Caption() { return TextsOf(*RequireVisible("gift/message").node).at(0); }

  // Collects whatever is offered from now on, through the chest screen too, and tells the captions in turn. The
  // login rewards of a new day are closed first.
  std::vector<std::string> CollectAll() {
    // On a day without login rewards this costs two seconds and goes on. The pause before the tap
    // lets the window settle first.
    if (WaitUntil([] { return FindVisible("daily_rewards/close").has_value(); }, 2)) {
      Wait(0.7f);
      Tap("daily_rewards/close");
    }
    std::vector<std::string> captions;
    // Only a gift that fails to appear within `kPatience` ends the loop, so an empty result means
    // that nothing came for five seconds, not merely that nothing was there at first.
    while (std::optional<std::string> caption = CollectOne()) {
      captions.push_back(*caption);
      CloseChestScreen();
    }
    return captions;
  }
  // The one that shows, once it has scaled in; nothing when none comes.
  std::optional<std::string> CollectOne() {
    if (!GiftShows()) return std::nullopt;
    Wait(0.6f);
    // The caption has to be read before the tap, since collecting closes the window that holds it.
    std::string caption = Caption();
    Tap("gift/collect");
    // Gives the collected window time to go away. Without the pause the next `GiftShows` could
    // still find the old button and report the same gift twice.
    Wait(0.7f);
    return caption;
  }
  void CloseChestScreen() {
    // Gifts of coins or crystals open no chest screen. Waiting for the next gift's button as well
    // keeps the loop from spending the full two seconds after each of those.
    if (!WaitUntil([] { return FindVisible("open_chest") || FindVisible("gift/collect"); }, 2)) return;
    TapThroughChestScreen();
  }
};

TEST_F(Gifts, TheBonusComesFirstThenTheGlobalGiftsThenThePersonalOnesEachOnce) {
  PutGlobal("g1", GiftJson("global one"));
  PutGlobal("g2", GiftJson("global two", R"("Type": "CRYSTALS", "Amount": 5)"));
  PutPersonal("p1", GiftJson("personal"));
  // The save has to be on disk before the calendar moves, since the absence is measured from what
  // the earlier run left behind. One day beyond the interval makes the bonus due.
  PlayerData::Save();
  Frames(5);
  MoveCalendar(TimeSpan::FromDays(PlayerData::InitDataValues.AttendanceBonusInterval + 1));
  Restart();
  ASSERT_TRUE(PlayerData::GiveAttendanceBonus);
  const int coins = PlayerData::Coins;
  EXPECT_THAT(CollectAll(), ElementsAre("The castle held out while you were away. Here is a chest for coming back!",
                                        "global one", "global two", "personal"));
  EXPECT_FALSE(PlayerData::GiveAttendanceBonus);
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());
  // The two gold gifts give 10 each, hence 20. The bonus is a chest that may add more coins, so
  // this is a lower bound and not an exact sum.
  EXPECT_GE(PlayerData::Coins, coins + 20);

  Restart();
  EXPECT_FALSE(GiftShows(3)) << "Taken marks and the bonus's date outlive the run";
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());
}

TEST_F(Gifts, OnlyGiftsForThisBuildThatRunNowAndCanBeGrantedAreOffered) {
  const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
  const std::string window = fmt::format(R"("Start": {}, "End": {})", now - kDay, now + kDay);
  const auto gift = [&](std::string_view caption, std::string_view content, std::string_view more = "") {
    return GiftJson(caption, content, more);
  };
  const char* const gold = R"("Type": "GOLD", "Amount": 10)";
  // Its version equals this build's, which is enough. The gifts that follow are each held back for
  // one reason, apart from `most_coins`, which sits at the limit for gold and has to come.
  PutGlobal("equal", gift("equal", gold));
  PutGlobal("newer", R"({"Id": "newer", "AppVersion": 2, "Start": "whenever"})");
  PutGlobal("not_yet", fmt::format(R"({{"Id": "x", "Caption": "c", "AppVersion": 1, "Start": {}, "End": {},
                                       "Content": {{"Type": "GOLD", "Amount": 1}}}})",
                                   now + kDay, now + 2 * kDay));
  PutGlobal("over", fmt::format(R"({{"Id": "x", "Caption": "c", "AppVersion": 1, "Start": {}, "End": {},
                                    "Content": {{"Type": "GOLD", "Amount": 1}}}})",
                                now - 2 * kDay, now - kDay));
  // A `Taken` of 1 on the shared node withdraws the gift for everybody, whereas `collected` is
  // held back only by this player's own list, filled further down.
  PutGlobal("withdrawn", gift("withdrawn", gold, R"("Taken": 1)"));
  PutGlobal("collected", gift("collected", gold));
  PutGlobal("nothing", gift("nothing", R"("Type": "GOLD", "Amount": 0)"));
  PutGlobal("owing", gift("owing", R"("Type": "CRYSTALS", "Amount": -5)"));
  PutGlobal("flood", gift("flood", R"("Type": "CHEST", "Amount": 1000000)"));
  // One above the top of each kind is refused; the top itself comes.
  PutGlobal("chests", gift("chests", R"("Type": "CHEST", "Amount": 101)"));
  PutGlobal("points", gift("points", R"("Type": "CARD", "Amount": 10001, "Card": "DRAGON")"));
  PutGlobal("hero", gift("hero", R"("Type": "HERO", "Amount": 10001)"));
  PutGlobal("runes", gift("runes", R"("Type": "RUNE", "Amount": 1001)"));
  PutGlobal("coins", gift("coins", R"("Type": "GOLD", "Amount": 1000001)"));
  PutGlobal("crystals", gift("crystals", R"("Type": "CRYSTALS", "Amount": 100001)"));
  PutGlobal("most_coins", gift("most coins", R"("Type": "GOLD", "Amount": 1000000)"));
  PutGlobal("broken", gift("broken", R"("Type": "GOLD")"));
  PutGlobal("odd", R"({"Caption": "odd", "Content": {"Type": "GOLD", "Amount": 1}})");
  const std::string me = "players_data/" + BackendController::UID();
  Put(me + "/GlobalTakenRewards/collected", "1");
  PutPersonal("mine", gift("mine", gold));
  // The boolean `true` is not a taken mark, so this gift is still offered; the text "1" on
  // `mine_taken` is one.
  PutPersonal("mine_as_boolean", gift("mine as boolean", gold, R"("Taken": true)"));
  PutPersonal("mine_broken", gift("mine broken", gold, R"("AppVersion": "one")"));
  PutPersonal("mine_taken", gift("mine taken", gold, R"("Taken": "1")"));
  PutPersonal("mine_without_id", R"({"Caption": "no id", "AppVersion": 1, "Start": 0, "End": 99999999999999,
                                     "Content": {"Type": "GOLD", "Amount": 1}})");
  Restart();
  // The refused gifts between these four must neither stop the reading nor leave an empty window,
  // and nothing may remain on offer afterwards.
  EXPECT_THAT(CollectAll(), ElementsAre("equal", "most coins", "mine", "mine as boolean"));
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());
}

TEST_F(Gifts, EachKindOfContentIsGrantedOnce) {
  // The gifts are collected one by one in the order of their keys, so each balance can be checked
  // before the next gift changes it.
  PutPersonal("a", GiftJson("coins", R"("Type": "GOLD", "Amount": 300)"));
  PutPersonal("b", GiftJson("crystals", R"("Type": "CRYSTALS", "Amount": 40)"));
  PutPersonal("c", GiftJson("runes", R"("Type": "RUNE", "Amount": 3, "Rarity": "EPIC", "RuneId": "2")"));
  PutPersonal("d", GiftJson("card", R"("Type": "CARD", "Amount": 5, "Card": "DRAGON")"));
  PutPersonal("e", GiftJson("hero", R"("Type": "HERO", "Amount": 2, "Hero": "GENIE")"));
  PutPersonal("f", GiftJson("chests", R"("Type": "CHEST", "Amount": 2, "Rarity": "RARE")"));
  PutPersonal("g", GiftJson("doubled", R"("Type": "GOLD", "Amount": 100)"));
  Restart();
  // The gift names rune "2", counted from one, and the database counts from zero, hence the index
  // 1.
  const Crafting::Rune& rune = *Crafting::Controller::Database->GetRewardRune(RuneRarity::EPIC, 1);
  const int coins = PlayerData::Coins;
  const int crystals = PlayerData::Crystals;
  const int runes = PlayerData::Crafting->GetRuneCount(rune);
  const int dragon = DeckManager::GetRewardCard(CardType::DRAGON)->Points;
  const int genie = DeckManager::GetRewardHero(HeroType::GENIE)->Points;

  EXPECT_EQ(CollectOne(), "coins");
  EXPECT_EQ(PlayerData::Coins, coins + 300);
  EXPECT_EQ(CollectOne(), "crystals");
  EXPECT_EQ(PlayerData::Crystals, crystals + 40);
  EXPECT_EQ(CollectOne(), "runes");
  EXPECT_EQ(PlayerData::Crafting->GetRuneCount(rune), runes + 3);
  EXPECT_EQ(CollectOne(), "card");
  EXPECT_EQ(DeckManager::GetRewardCard(CardType::DRAGON)->Points, dragon + 5);
  ASSERT_TRUE(WaitUntil([] { return FindVisible("open_chest").has_value(); }, kPatience)) << "The card is presented";
  // Cards, heroes and chests are presented on the chest screen. It has to be closed before the
  // next gift can be reached.
  CloseChestScreen();
  EXPECT_EQ(CollectOne(), "hero");
  EXPECT_EQ(DeckManager::GetRewardHero(HeroType::GENIE)->Points, genie + 2);
  CloseChestScreen();
  EXPECT_EQ(CollectOne(), "chests");
  ASSERT_TRUE(WaitUntil([] { return FindVisible("open_chest/title").has_value(); }, kPatience));
  EXPECT_THAT(TextsOf(*RequireVisible("open_chest/title").node), testing::Contains("Rare Chest"));
  CloseChestScreen();
  // Double gold starts only now, so the 300 coins above were paid singly, while the last gift's
  // 100 become 200.
  PlayerData::Timings->OnX2GoldPromoBought();
  const int beforeDoubled = PlayerData::Coins;
  EXPECT_EQ(CollectOne(), "doubled");
  EXPECT_EQ(PlayerData::Coins, beforeDoubled + 200) << "Coins are doubled while double gold runs";
  EXPECT_EQ(CollectOne(), std::nullopt);

  Restart();
  EXPECT_EQ(CollectOne(), std::nullopt);
  EXPECT_EQ(DeckManager::GetRewardHero(HeroType::GENIE)->Points, genie + 2);
}

TEST_F(Gifts, AFailedReadOffersNothingAndHoldsBackNoOtherFollowUp) {
  InGameRewardsController& gifts = *InGameRewardsController::Instance;
  Wait(kStartUpReads);
  // Handing over the player's node directly leaves the controller half way: one node is known and
  // the other is still awaited. It must report that it is suggesting, so that other follow-ups
  // wait.
  gifts.OnPlayerDataRead(BackendController::UID(), Json(R"({"Rewards": {"p": )" + GiftJson("mine") + "}}"));
  EXPECT_TRUE(InGameRewardsController::SuggestingRewards());
  // A failure on the second node has to end that wait. If the state stayed on, whatever queues
  // behind the gifts would never get its turn.
  gifts.OnGlobalRewardsRead(ServiceError{"offline"});
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());

  PutPersonal("p", GiftJson("mine"));
  // The failure stays on through the restart, so both start-up reads meet it. The gift itself was
  // put before, while the backend still took writes.
  FailService("database");
  Restart();
  Wait(3);
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());
  InGameRewardsController::SuggestOpenReward();
  EXPECT_FALSE(GiftShows(2)) << "Nothing is offered without both nodes";
  RestoreService("database");
  Restart();
  EXPECT_EQ(CollectOne(), "mine") << "Nor was anything marked";
}

// The shared gifts are read only after the player's own node, and never once a match has begun; a personal gift
// that answers after that must not leave the menu waiting for them.
TEST_F(Gifts, AMatchThatBeginsBeforeTheSharedGiftsAreReadHoldsBackNoOtherFollowUp) {
  PutPersonal("p", GiftJson("mine"));
  // Hanging leaves requests unanswered rather than failing them. The player's node is therefore
  // still pending when the match starts, and its answer comes only once the service is restored.
  HangService("database");
  Restart();
  ASSERT_TRUE(WaitUntil(BackendController::Authenticated, kPatience));
  StartMatch(*this, GameModeType::PVP);
  Wait(1);
  RestoreService("database");
  Wait(2);
  EXPECT_FALSE(InGameRewardsController::SuggestingRewards());

  Restart();
  EXPECT_EQ(CollectOne(), "mine") << "The next start reads both nodes";
}

TEST_F(Gifts, HostileNodesCrashNothingAndTheGoodGiftsBesideThemStillCome) {
  InGameRewardsController& gifts = *InGameRewardsController::Instance;
  Wait(kStartUpReads);
  const std::string uid = BackendController::UID();
  // Each node has a wrong shape at another depth: the whole node, its three main keys, then single
  // gifts and their ids and contents. The check is that none of these calls throws.
  for (const char* node : {R"("text")", R"({"Name": {"a": 1}, "Rewards": "text", "GlobalTakenRewards": 5})",
                           R"({"Rewards": {"a": 1, "b": {"Id": {"deep": true}}, "c": {"Id": "c", "Content": 3}}})"}) {
    gifts.OnPlayerDataRead(uid, Json(node));
  }
  // The first gift is extreme but valid: its version is below any build, its window spans all of
  // 64 bits, and its amount is exactly the limit for gold. The second goes far over that limit.
  gifts.OnPlayerDataRead(uid, Json(R"({"Rewards": {"huge": {"Id": "huge", "Caption": "ever", "AppVersion": -9,
                                       "Start": -9223372036854775808, "End": 9223372036854775807,
                                       "Content": {"Type": "GOLD", "Amount": 1000000}},
                                       "too_much": {"Id": "too much", "Caption": "too much", "AppVersion": 1,
                                       "Start": 0, "End": 9223372036854775807,
                                       "Content": {"Type": "GOLD", "Amount": 2147483647}}}})"));
  // The key of the good gift contains a control character. The gift must still be offered and
  // paid, though the number and the malformed bonus beside it are skipped.
  gifts.OnGlobalRewardsRead(Json(R"({"x\u0001y": )" + GiftJson("unwritable key") + R"(, "z": 7,
                                   "AttendanceBonus": {"Attendance": "yes", "AppVersion": [1]}})"));
  const int coins = PlayerData::Coins;
  // The nodes were fed in by hand after the start-up flow had passed, so the offer has to be asked
  // for explicitly.
  InGameRewardsController::SuggestOpenReward();
  EXPECT_EQ(CollectOne(), "unwritable key");
  // Only 10 below the maximum, a gift of 1000000 would overflow a signed `int`, which is undefined
  // behaviour in C++. The sum has to stop at 2147483647.
  PlayerData::Coins = std::numeric_limits<int>::max() - 10;
  EXPECT_EQ(CollectOne(), "ever");
  EXPECT_EQ(PlayerData::Coins, std::numeric_limits<int>::max()) << "Coins saturate";
  EXPECT_EQ(CollectOne(), std::nullopt) << "More coins than a gift may give are refused";
  PlayerData::Coins = coins;
}

// The taken marks may never reach the backend: the game remembers what it paid, in its saves and so in its cloud game,
// pays nothing twice, and sends each mark again until it lands, whichever way the game comes back.
TEST_F(Gifts, AGiftWhoseMarkDidNotLandIsNeverPaidAgainAndItsMarkGoesUntilItLands) {
  enum class Back { RetriedInTheRun, Restart, AfterAHangRestart, CloudGameOnANewDevice };
  int round = 0;
  for (const Back back : {Back::RetriedInTheRun, Back::Restart, Back::AfterAHangRestart, Back::CloudGameOnANewDevice}) {
    SCOPED_TRACE(static_cast<int>(back));
    // Each round uses new keys, as marks left by an earlier round would hide gifts of the same
    // name. The number goes up after the second name, so the first round has `global_0` and
    // `personal_0`.
    const std::string global = fmt::format("global_{}", round);
    const std::string personal = fmt::format("personal_{}", round++);
    PutGlobal(global, GiftJson("global"));
    PutPersonal(personal, GiftJson("personal", R"("Type": "CRYSTALS", "Amount": 5)"));
    Restart();
    // Both nodes must have been read before the database goes away, since a failed read would
    // offer nothing and the test would never reach the payment.
    ASSERT_TRUE(GiftShows());
    back == Back::AfterAHangRestart ? HangService("database") : FailService("database");
    const int coins = PlayerData::Coins;
    const int crystals = PlayerData::Crystals;
    EXPECT_THAT(CollectAll(), ElementsAre("global", "personal"));
    ASSERT_EQ(std::tuple(PlayerData::Coins, PlayerData::Crystals), std::tuple(coins + 10, crystals + 5));
    Wait(1);  // The cloud game's upload.

    RestoreService("database");
    if (back == Back::RetriedInTheRun) {
      // One second past the interval lets at least one retry fall due within the same run.
      Wait(InGameRewardsController::kMarkRetryInterval + 1);
    } else {
      // Another data directory means a device without local saves, so what was paid can be known
      // only from the cloud game. The option stays set for later restarts, which is why this case
      // comes last.
      if (back == Back::CloudGameOnANewDevice) options.game.dataDir = "new_device";
      Restart();
      if (back == Back::CloudGameOnANewDevice) {
        SkipTutorials();
        Authentification::SaveGamesServicesLoginMethod();
      }
    }
    // Besides showing that nothing is offered again, this takes several seconds, during which the
    // marks can land before they are read below.
    EXPECT_THAT(CollectAll(), testing::IsEmpty());
    EXPECT_EQ(std::tuple(PlayerData::Coins, PlayerData::Crystals), std::tuple(coins + 10, crystals + 5));
    const std::string node = "players_data/" + BackendController::UID();
    EXPECT_EQ(ReadNode(*this, fmt::format("{}/GlobalTakenRewards/{}", node, global)).Int(), 1);
    EXPECT_EQ(ReadNode(*this, fmt::format("{}/Rewards/{}/Taken", node, personal)).Int(), 1);
    EXPECT_TRUE(PlayerData::Paid.Empty()) << "Once the backend holds the marks, the game forgets them";
  }
}

// The taken mark must never reach the backend before the payment reaches the disk: a stop in between would leave the
// gift taken and unpaid. While the disk cannot take the journal, the mark waits.
TEST_F(Gifts, AGiftsMarkWaitsUntilTheDiskHoldsItsPayment) {
  PutGlobal("held", GiftJson("global"));
  Restart();
  ASSERT_TRUE(GiftShows());
  const std::filesystem::path journal = DataPath() / LocalSaveManager::JournalPath;
  // A directory in the journal's place keeps the file from being written there, which imitates a
  // disk that refuses the save while the game itself runs on.
  std::filesystem::create_directories(journal);
  const int coins = PlayerData::Coins;
  EXPECT_THAT(CollectAll(), ElementsAre("global"));
  const std::string mark = "players_data/" + BackendController::UID() + "/GlobalTakenRewards/held";
  Wait(1);
  // The gift is already collected on screen, yet without a journal on disk its mark must not be in
  // the backend.
  EXPECT_FALSE(ReadNode(*this, mark).Exists());

  // Once the path is free, the journal has to be written and the mark sent within a second,
  // without the player doing anything.
  std::filesystem::remove(journal);
  Wait(1);
  EXPECT_EQ(ReadNode(*this, mark).Int(), 1);
  Restart();
  EXPECT_THAT(CollectAll(), testing::IsEmpty());
  EXPECT_EQ(PlayerData::Coins, coins + 10);
}

// The bonus has no mark in the backend: the date of its collection, saved before it is paid, is what travels.
TEST_F(Gifts, TheAttendanceBonusIsPaidOnceForTheGameOnEveryDevice) {
  PlayerData::Save();
  Frames(5);
  MoveCalendar(TimeSpan::FromDays(PlayerData::InitDataValues.AttendanceBonusInterval + 1));
  Restart();
  ASSERT_TRUE(PlayerData::GiveAttendanceBonus);
  EXPECT_THAT(CollectAll(), ElementsAre(testing::StartsWith("The castle held out")));
  // Noted after the chest is opened, because its contents cannot be known beforehand; from here on
  // the balance must not move.
  const int coins = PlayerData::Coins;
  Wait(1);  // The cloud game's upload.
  // The same device comes first and the new one second, as the changed data directory would
  // otherwise apply to both restarts.
  for (const bool newDevice : {false, true}) {
    SCOPED_TRACE(newDevice);
    if (newDevice) options.game.dataDir = "new_device";
    Restart();
    if (newDevice) {
      SkipTutorials();
      Authentification::SaveGamesServicesLoginMethod();
    }
    EXPECT_THAT(CollectAll(), testing::IsEmpty());
    EXPECT_EQ(PlayerData::Coins, coins);
    EXPECT_FALSE(PlayerData::GiveAttendanceBonus);
  }
}

TEST_F(Gifts, InTestModeACollectedGiftComesBackAtTheNextStart) {
  PutPersonal("p", GiftJson("again"));
  Restart();
  // The flag belongs to the running controller and is gone after a restart. The first collection
  // therefore leaves no lasting mark and the gift returns; the second happens without the flag and
  // counts, so the third start offers nothing.
  InGameRewardsController::Instance->_testMode = true;
  const int coins = PlayerData::Coins;
  EXPECT_EQ(CollectOne(), "again");
  EXPECT_EQ(PlayerData::Coins, coins + 10);
  Restart();
  EXPECT_EQ(CollectOne(), "again");
  Restart();
  EXPECT_EQ(CollectOne(), std::nullopt);
}

TEST_F(Gifts, TheWindowShowsThePictureAndTheAmountOfTheContent) {
  // Index 0 matches the rune number 1 given to every case below, just as the rare chest matches
  // their rarity.
  const Crafting::Rune& rune = *Crafting::Controller::Database->GetRewardRune(RuneRarity::RARE, 0);
  const Picture rareChest = ChestsManager::RareChest().Logo();
  const struct {
    GiftType type;
    int amount;
    Picture picture;
    const char* shown;
  } cases[] = {
      {GiftType::GOLD, 1, "shop/coins_1", "x1"},
      {GiftType::GOLD, 500, "shop/coins_1", "x500"},
      {GiftType::GOLD, 501, "shop/coins_3", "x501"},
      {GiftType::CRYSTALS, 50, "shop/crystals_1", "x50"},
      {GiftType::CRYSTALS, 51, "shop/crystals_4", "x51"},
      {GiftType::CHEST, 1, rareChest, ""},
      {GiftType::CHEST, 2, rareChest, "x2"},
      {GiftType::RUNE, 1, rune.Logo, ""},
      {GiftType::RUNE, 12, rune.Logo, "x12"},
  };
  // A window left from the start would be found in place of the one under test.
  ASSERT_TRUE(WaitUntil([] { return !FindVisible("gift").has_value(); }, kPatience));
  for (const auto& given : cases) {
    // Its run from 0 to 1 is long over. The window shows whatever gift it is given; whether a gift
    // may be offered is decided earlier.
    Reward gift("g", "c", 1, 0, 1, false);
    gift.SetContent({given.type, given.amount, CardRarity::RARE, CardType::FIRE, HeroType::QUEEN, 1});
    PopupManager::Instance->ShowInGameRewardWindow(gift);
    Wait(0.6f);
    SCOPED_TRACE(given.amount);
    // The cast to a reference throws if the node is no image, so a changed layout fails the test
    // instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const Image&>(*RequireVisible("gift/logo").node).GetPicture(), given.picture);
    // An empty expected text means that the amount must be hidden altogether, not shown as an
    // empty label.
    if (*given.shown) {
      EXPECT_THAT(TextsOf(*RequireVisible("gift/amount").node), ElementsAre(given.shown));
    } else {
      EXPECT_FALSE(FindVisible("gift/amount"));
    }
  }
  Reward card("g", "c", 1, 0, 1, false);
  card.SetContent({GiftType::CARD, 3, CardRarity::COMMON, CardType::DRAGON, HeroType::QUEEN, 1});
  PopupManager::Instance->ShowInGameRewardWindow(card);
  Wait(0.6f);
  // A card is shown as a portrait in place of the logo, so exactly one of the two may be visible.
  EXPECT_TRUE(FindVisible("gift/portrait"));
  EXPECT_FALSE(FindVisible("gift/logo"));
  EXPECT_THAT(TextsOf(*RequireVisible("gift/amount").node), ElementsAre("x3"));
}

}  // namespace
