/*
 * Runs the live events controller against a test backend whose nodes for templates, current events
 * and player rows are laid out as JSON. The usual path is to put the nodes, reload, set
 * PlayerData::LastMatchReward, call the hook of an ended match or completed wave, let frames pass,
 * and read the player's row back from the backend. The reload has to come first, because the hooks
 * work on the events that it listed. Those lists, the selected equality event and the signed-in
 * user are static, so tests that change the last two put them back.
 */
#include "liveops/events/events_controller.h"

#include <fmt/format.h>

#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_nodes.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "services/backend_controller.h"
#include "support/backend_nodes.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In milliseconds, like the dates in the nodes.
constexpr std::int64_t kDay = 86'400'000;

// The live events of a signed-in player, on a backend whose three nodes each test lays out for itself.
class EventsControllerTest : public GameTest {
 protected:
  EventsControllerTest() : GameTest("signed_in") {}

  void SetUp() override {
    // The user id is there only after signing in, and Row builds its paths from it.
    ASSERT_TRUE(WaitUntil([] { return BackendController::Authenticated(); }, 5));
    Wait(0.5f);
    uid = BackendController::UID();
    Put("events_templates", Templates());
    // A null node counts as absent, so that a test starts with no events and no rows.
    Put("events_current", "null");
    Put("events_players", "null");
  }

  void Put(std::string_view path, std::string_view json) { PutNode(*this, path, json); }
  DatabaseValue Read(std::string_view path) { return ReadNode(*this, path); }
  std::string Row(std::string_view event) { return fmt::format("events_players/{}/players/{}", event, uid); }

  // Inactive, so that the backend starts nothing of its own from them.
  static std::string Templates(std::string_view extra = "") {
    // The four entries of the loop end in a comma and "end" closes the object, so a non-empty
    // extra has to end in a comma too. That makes five templates, the number the reload tests
    // expect. RecreationEnabled stands as text in four of them and as a boolean in the last, so
    // both forms get read.
    std::string templates;
    for (const auto& [id, type] : {std::pair{"pvp", "PVP_RATING_CHANGE"}, std::pair{"pve", "PVE_WAVES_COMPLETED"},
                                   std::pair{"rl", "ROGUE_LIKE_MAX_TIME"}, std::pair{"eq", "EQUALITY"}}) {
      templates += fmt::format(R"("{}": {{"Name": "N", "Description": "D", "UpcomingDescription": "U", "Type": "{}",
                                  "Order": 1, "IsActive": 0, "AppVersion": 1, "DurationInDays": 7,
                                  "EventPostDuration": 7, "RecreationEnabled": "False", "RecreationInterval": 1,
                                  "ActivationDate": 0, "StartGamesCount": 5, "BaseCrystalsFund": 100,
                                  "PlusGamesForAdsCount": 1, "PlusGamesForCrystalsCount": 1,
                                  "PlusGamesForCrystalsCost": 1}},)",
                               id, type);
    }
    return "{" + templates + std::string(extra) + R"("end": {"Name": "N", "Description": "D",
      "UpcomingDescription": "U", "Type": "NO_TYPE", "Order": 9, "IsActive": 0, "AppVersion": 1, "DurationInDays": 1,
      "EventPostDuration": 1, "RecreationEnabled": false, "RecreationInterval": 1, "ActivationDate": 0}})";
  }
  // The dates span from a day ago to a day ahead whatever the flag says, so the flag alone sorts
  // the event among the running or the ended ones.
  static std::string Event(std::string_view templateId, bool ongoing = true) {
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    return fmt::format(
        R"({{"Template": "{}", "StartDate": {}, "EndDate": {}, "Ongoing": {}, "PlayersCrystalsFund": 0}})", templateId,
        now - kDay, now + kDay, ongoing ? 1 : 0);
  }
  void PutEvents(const std::vector<std::pair<std::string, std::string>>& events) {
    std::string json;
    for (const auto& [id, event] : events) json += fmt::format(R"({}"{}": {})", json.empty() ? "" : ",", id, event);
    Put("events_current", "{" + json + "}");
  }

  // How often the reload called back.
  int Reload(bool withSelfData) {
    // Shared with the callback, which may come after this method has returned, when a plain local
    // would be gone.
    const auto calls = std::make_shared<int>(0);
    EventsController::LoadActualData(withSelfData, [calls] { ++*calls; });
    // Requests are answered over several frames; a callback that comes later than these twelve is
    // not counted.
    Frames(12);
    return *calls;
  }

  // Null also for an event that has ended, as those are kept in EventsEnded.
  static std::shared_ptr<EventCurrent> Running(std::string_view id) {
    for (const auto& event : EventsController::EventsCurrent) {
      if (event->Id == id) return event;
    }
    return nullptr;
  }

  std::string uid;
  // Captures from the fixture's construction on, so tests that compare the whole list of errors
  // clear it first.
  LogCapture log;
};

TEST_F(EventsControllerTest, APVPLossBelowZeroPostsZeroAndCachesWhatItWouldHaveBeen) {
  PutEvents({{"a", Event("pvp")}});
  Put(Row("a"), R"({"Name": "Me", "Rank": 3, "Score": 20, "NScore": -20, "GotReward": 0, "SuspicionsCount": 2})");
  ASSERT_EQ(Reload(true), 1);
  PlayerData::LastMatchReward = {};
  // 20 - 25 - 5 is -10: the row gets 0, while the cache keeps the -10. The suspicions add up to 2
  // + 3 = 5, and the name "Me" gives way to the player's own.
  PlayerData::LastMatchReward.SetRating(-25, 0, -5);
  PlayerData::LastMatchReward.SetSuspicionsCount(3);
  EventsController::OnPVPMatchEnded();
  Frames(12);
  const DatabaseValue row = Read(Row("a"));
  EXPECT_EQ(row.Int("Score"), 0);
  EXPECT_EQ(row.Int("NScore"), 0);
  EXPECT_EQ(row.Int("SuspicionsCount"), 5);
  EXPECT_EQ(row.Text("Name"), PlayerData::Name);
  int cached = 0;
  EXPECT_TRUE(EventsController::TryGetCachedEventResults("a", cached));
  EXPECT_EQ(cached, -10);
  EXPECT_FALSE(EventsController::TryGetCachedEventResults("b", cached));
}

TEST_F(EventsControllerTest, WavesAddUpFromNoRowEvenWhileTheirWritesAreOnTheWay) {
  PutEvents({{"a", Event("pve")}, {"b", Event("pvp")}});
  ASSERT_EQ(Reload(true), 1);
  // The first wave finds no row and starts one. No frame passes between the second and the third,
  // so the third cannot count on the second being stored: the controller has to add to its own
  // score to reach 3.
  EventsController::OnPVEWaveCompleted();
  Frames(6);
  EventsController::OnPVEWaveCompleted();
  EventsController::OnPVEWaveCompleted();
  Frames(12);
  EXPECT_EQ(Read(Row("a")).Int("Score"), 3);
  EXPECT_EQ(Read(Row("a")).Int("SuspicionsCount"), 0);
  EXPECT_FALSE(Read(Row("b")).Exists()) << "Only events of the hook's type";
}

TEST_F(EventsControllerTest, ALongEnoughRunSendsTheDeckAndTheBestTimeStays) {
  PutEvents({{"a", Event("rl")}});
  ASSERT_EQ(Reload(true), 1);
  // Ends one run of the given length and returns the own row as the backend then holds it.
  const auto run = [&](int seconds) {
    PlayerData::LastMatchReward = {};
    PlayerData::LastMatchReward.SetTime(static_cast<float>(seconds));
    EventsController::OnRogueLikeMatchEnded();
    Frames(12);
    return Read(Row("a"));
  };
  // The deck goes along from 600 seconds on, so 599 is the last time without it. Card_4, the fifth
  // card, shows that the deck went whole.
  EXPECT_FALSE(run(599).Has("Deck"));
  EXPECT_TRUE(run(600).Has("Deck/Cards/Card_4/Type"));
  // Removed so that its return can be seen. The next run lasts only 300 seconds, but the row keeps
  // the best time of 600, and the deck is sent again with it.
  Put(Row("a") + "/Deck", "null");
  const DatabaseValue row = run(300);
  EXPECT_EQ(row.Int("Score"), 600);
  EXPECT_EQ(row.Int("Deck/Hero/Level"), PlayerData::CurrentDeck().Hero->PublicLevel());
}

TEST_F(EventsControllerTest, AScoreWaitsUntilItsRowIsReadAndIsDroppedWhenThatFails) {
  PutEvents({{"a", Event("pve")}});
  Put(Row("a"), R"({"Name": "Me", "Rank": 3, "Score": 50, "NScore": -50, "GotReward": 0})");
  // Loads the events without the own rows, so the hook has to read the row before it can post 50 +
  // 1. Posted without waiting, the score would be 1.
  Reload(false);
  EventsController::OnPVEWaveCompleted();
  Frames(12);
  EXPECT_EQ(Read(Row("a")).Int("Score"), 51);

  // Makes the own row unread once more. With the database failing, the controller has no score to
  // add to, so it must drop the wave and leave the 51 alone.
  Reload(false);
  FailService("database");
  EventsController::OnPVEWaveCompleted();
  Frames(12);
  RestoreService("database");
  EXPECT_EQ(Read(Row("a")).Int("Score"), 51);
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("is not posted")));
}

TEST_F(EventsControllerTest, AnEndedEventIsNoticedBeforeTheScoreGoes) {
  for (const bool secondRuns : {true, false}) {
    SCOPED_TRACE(secondRuns);
    // The score from the first pass would otherwise count on, and event a would end at 60.
    Put("events_players", "null");
    PutEvents({{"a", Event("pvp")}, {"b", Event("pvp")}});
    ASSERT_EQ(Reload(true), 1);
    // Ends the event on the backend alone, after the reload, so the controller still lists it as
    // running and has to find out when the match ends.
    if (!secondRuns) Put("events_current/b/Ongoing", "0");
    PlayerData::LastMatchReward = {};
    PlayerData::LastMatchReward.SetRating(30, 0, 0);
    EventsController::OnPVPMatchEnded();
    // Twice the usual wait, as the events are looked at again before the scores go out.
    Frames(24);
    EXPECT_EQ(Read(Row("a")).Int("Score"), 30);
    EXPECT_EQ(Read(Row("b")).Exists(), secondRuns);
    EXPECT_EQ(EventsController::EventsCurrent.size(), secondRuns ? 2 : 1);
  }
}

TEST_F(EventsControllerTest, AnEqualityResultGoesToTheSelectedEventOnlyEvenAfterItsEnd) {
  // The ended event is the one selected below and the running one is not, so a result sent by
  // running state would land in the wrong row.
  PutEvents({{"a", Event("eq", /*ongoing=*/false)}, {"b", Event("eq")}});
  ASSERT_EQ(Reload(true), 1);
  ASSERT_EQ(EventsController::EventsEnded.size(), 1);
  // The cast gives null unless the reload made an equality event from the template's type, hence
  // the assertion that follows.
  EqualityEventScreen::SelectedEvent =
      std::dynamic_pointer_cast<EqualityEventCurrent>(EventsController::EventsEnded[0]);
  ASSERT_TRUE(EqualityEventScreen::SelectedEvent);
  PlayerData::LastMatchReward = {};
  // The time in seconds is the score of an equality match.
  PlayerData::LastMatchReward.SetTime(95);
  EventsController::OnEqualityMatchEnded();
  Frames(12);
  EXPECT_EQ(Read(Row("a")).Int("Score"), 95);
  EXPECT_FALSE(Read(Row("b")).Exists());
  EqualityEventScreen::SelectedEvent = nullptr;
}

TEST_F(EventsControllerTest, BoardsKeepTheirSoundRowsAndAMalformedOwnRowCountsAsNone) {
  PutEvents({{"a", Event("pvp")}, {"b", Event("pve")}, {"c", Event("pvp", /*ongoing=*/false)}});
  // Two rows are sound. The score of p3 is text and p4 has no NScore, so both are left out. The
  // others come highest score first: p2 counts as VIP by its 1, p1 does not by its true, and a row
  // without a place gets 99999999.
  Put("events_players/a/players", R"({
      "p1": {"Name": "One", "Rank": 5, "Score": 10, "NScore": -10, "VIP": true},
      "p2": {"Name": "Two", "Rank": 5, "Score": 30, "NScore": -30, "VIP": 1, "Place": 4},
      "p3": {"Name": "Bad", "Rank": 5, "Score": "lots", "NScore": 0},
      "p4": {"Name": "Half", "Rank": 5, "Score": 20}})");
  Put(Row("c"), R"({"Name": "Me", "Rank": 3, "Score": 7, "NScore": -7, "Place": 2})");
  ASSERT_EQ(Reload(true), 1);
  const auto a = Running("a");
  ASSERT_TRUE(a);
  std::vector<std::tuple<std::string, int, bool, int>> board;
  for (const auto& row : a->Players) board.emplace_back(row->Name, row->Score, row->IsVip, row->Place);
  EXPECT_THAT(board, ElementsAre(std::tuple("Two", 30, true, 4), std::tuple("One", 10, false, 99999999)));
  EXPECT_TRUE(Running("b")->Players.empty()) << "An empty node is an empty board";
  EXPECT_FALSE(EventsController::EventsEnded[0]->PlayerData) << "Its row lacks GotReward";
  // A malformed own row is a settled answer, so the loading counts as done and nothing goes on
  // waiting for it.
  EXPECT_TRUE(EventsController::SelfDataLoaded());
}

TEST_F(EventsControllerTest, OverlappingReloadsListEachEventOnceAndCallEveryoneBack) {
  PutEvents({{"a", Event("pvp")}, {"b", Event("pve", /*ongoing=*/false)}});
  const auto calls = std::make_shared<std::vector<char>>();
  EventsController::LoadActualData(true, [calls] { calls->push_back('1'); });
  // One frame lets the first reload get under way; the other two then arrive together in the
  // middle of it.
  Frames(1);
  EventsController::LoadActualData(true, [calls] { calls->push_back('2'); });
  EventsController::LoadActualData(false, [calls] { calls->push_back('3'); });
  Frames(24);
  EXPECT_EQ(EventsController::EventsTemplates.size(), 5);
  EXPECT_EQ(EventsController::EventsCurrent.size(), 1);
  EXPECT_EQ(EventsController::EventsEnded.size(), 1);
  // Each caller is answered once and in the order of asking. Had the overlapping reloads added to
  // the lists instead of replacing them, the counts above would exceed 5, 1 and 1.
  EXPECT_THAT(*calls, ElementsAre('1', '2', '3'));
}

// One template or event that cannot be read is logged and left out, with the events of that template: every other
// one is read, the ended ones with the own rows that their place rewards need.
TEST_F(EventsControllerTest, AMalformedTemplateOrEventIsLeftOutAndTheOthersAreRead) {
  EXPECT_EQ(Reload(true), 1) << "No events at all";
  struct Fault {
    const char* path;
    const char* json;
    const char* leftOut;  // The events that go with it.
  };
  // Each fault spoils one path of sound nodes. A null takes a required value away, 2147483648 is
  // one more than an int holds, 1e30 is beyond 64 bits, "first" is no place number, and [1, 2] is
  // a list where a record is due.
  const Fault faults[] = {
      {"events_templates/rl/Description", "null", "rl_now rl_before"},
      {"events_templates/rl/Order", R"("first")", "rl_now rl_before"},
      {"events_templates/rl/AppVersion", "2147483648", "rl_now rl_before"},
      {"events_templates/rl/ActivationDate", R"({"at": 1})", "rl_now rl_before"},
      {"events_templates/rl/RecreationEnabled", "2", "rl_now rl_before"},
      {"events_templates/rl/Rewards/first", R"({"ChestType": "CHEST_RARE", "Amount": 1})", "rl_now rl_before"},
      {"events_templates/rl", R"("lots")", "rl_now rl_before"},
      // Longer than an event may last, or more games than it may give: refused until the operators mend it.
      {"events_templates/rl/DurationInDays", "367", "rl_now rl_before"},
      {"events_templates/eq/StartGamesCount", "1001", "eq_now"},
      {"events_current/rl_now/EndDate", R"("soon")", "rl_now"},
      {"events_current/rl_now/Ongoing", "null", "rl_now"},
      {"events_current/rl_before/StartDate", "1e30", "rl_before"},
      {"events_current/eq_now/PlayersCrystalsFund", "null", "eq_now"},
      {"events_current/eq_now", "[1, 2]", "eq_now"},
  };
  const std::vector<std::string> all{"pvp_now", "pvp_before", "rl_now", "rl_before", "eq_now"};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.path);
    // All nodes are laid out anew for each fault, so that the faults do not add up.
    Put("events_templates", Templates());
    PutEvents({{"pvp_now", Event("pvp")},
               {"pvp_before", Event("pvp", /*ongoing=*/false)},
               {"rl_now", Event("rl")},
               {"rl_before", Event("rl", /*ongoing=*/false)},
               {"eq_now", Event("eq")}});
    Put(Row("pvp_before"), R"({"Name": "Me", "Rank": 3, "Score": 7, "NScore": -7, "GotReward": 0, "Place": 2})");
    Put(fault.path, fault.json);
    log.errors.clear();
    EXPECT_EQ(Reload(true), 1);

    std::vector<std::string> listed;
    for (const EventsController::EventList* list : {&EventsController::EventsCurrent, &EventsController::EventsEnded}) {
      for (const auto& event : *list) listed.push_back(event->Id);
    }
    std::vector<std::string> expected;
    std::ranges::copy_if(all, std::back_inserter(expected), [&](const std::string& id) {
      // Looks for the id inside the list of names, which works because none of the five ids is
      // part of another.
      return std::string_view(fault.leftOut).find(id) == std::string_view::npos;
    });
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
    // A spoiled template leaves four of the five; a spoiled event leaves the templates whole.
    EXPECT_EQ(EventsController::EventsTemplates.size(),
              std::string_view(fault.path).starts_with("events_templates") ? 4 : 5);
    // Exactly one error, even where a template takes two events with it: those go without a
    // message of their own.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("is malformed, and is left out")));
    // No fault touches this event, so its own row must be read each time, even when another event
    // or template is refused.
    const auto ended = std::ranges::find(EventsController::EventsEnded, "pvp_before", &EventCurrent::Id);
    ASSERT_NE(ended, EventsController::EventsEnded.end());
    ASSERT_TRUE((*ended)->PlayerData);
    EXPECT_EQ((*ended)->PlayerData->Place, 2);
    EXPECT_TRUE(EventsController::SelfDataLoaded());
  }

  // A read that fails still ends the reload, and keeps nothing half read.
  FailService("database");
  EXPECT_EQ(Reload(true), 0);
  RestoreService("database");
  // The templates from the last good reload are dropped too, not kept beside a failed one.
  EXPECT_TRUE(EventsController::EventsTemplates.empty());
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("Couldn't load event templates!")));

  Put("events_templates", Templates());
  PutEvents({{"b", Event("pvp")}});
  Put("events_players", "null");
  // Without an account there are no own rows to load, so the reload does not call back, yet the
  // events are still listed. The match hook then has nobody to post for, and no row appears.
  BackendController::Logout();
  EXPECT_EQ(Reload(true), 0) << "Signed out";
  EXPECT_EQ(EventsController::EventsCurrent.size(), 1);
  EventsController::OnPVPMatchEnded();
  Frames(12);
  EXPECT_FALSE(Read("events_players").Exists());
}

TEST_F(EventsControllerTest, RowsReadForOneAccountNeverBecomeTheNextOnes) {
  PutEvents({{"a", Event("pvp")}, {"e", Event("eq")}});
  // The score of 50 would give the mix-up away if it turned up under the second account.
  for (const char* event : {"a", "e"}) {
    Put(Row(event), R"({"Name": "Me", "Rank": 3, "Score": 50, "NScore": -50, "GotReward": 0})");
  }
  // Leaves the own rows unread, so that the reads started below are still needed when the account
  // changes.
  ASSERT_EQ(Reload(false), 1);
  // Kept to sign the first account in again at the end, as the user outlives this test.
  const std::optional<Backend::User> first = BackendController::User;
  EqualityEventScreen::SelectedEvent = std::dynamic_pointer_cast<EqualityEventCurrent>(Running("e"));
  ASSERT_TRUE(EqualityEventScreen::SelectedEvent);

  // Another account signs in while the first one's rows are on their way: those read for its own rows, and the one
  // that an equality result waits for.
  HangService("database");
  EventsController::ScheduleSelfDataLoading();
  Frames(2);
  PlayerData::LastMatchReward = {};
  PlayerData::LastMatchReward.SetTime(30);
  EventsController::OnEqualityMatchEnded();
  Frames(2);
  BackendController::User = Backend::User{"someone_else", "Else"};
  // The second account asks for its rows while the first one's request still hangs, so the late
  // answer must not be taken for this one.
  EventsController::ScheduleSelfDataLoading();
  RestoreService("database");
  Frames(12);
  PlayerData::LastMatchReward = {};
  PlayerData::LastMatchReward.SetRating(30, 0, 0);
  EventsController::OnPVPMatchEnded();
  Frames(12);
  // The second account has no row and starts from nothing, so its win gives 30; with the first
  // one's 50 carried over it would be 80.
  EXPECT_EQ(Read("events_players/a/players/someone_else").Int("Score"), 30);
  // The equality result was earned under the first account, so it must not be posted under the
  // second.
  EXPECT_FALSE(Read("events_players/e/players/someone_else").Exists());
  BackendController::User = first;
  EqualityEventScreen::SelectedEvent = nullptr;
}

// A place reward above what its type may give pays nothing until the operators mend it: its event still shows, and
// the bands beside it pay as they say.
TEST_F(EventsControllerTest, ABandAboveWhatItsTypeMayGivePaysNothingAndItsEventStillShows) {
  // Bands 1 to 3 exceed their limits of 100, 100000 and 100 and turn into NOTHING with an amount
  // of 0. Band 4 sits exactly on its limit of 100 and stays, and band 5 keeps its huge amount
  // because its type gives nothing.
  Put("events_templates/pvp/Rewards", R"({"1": {"ChestType": "CHEST_LEGENDARY", "Amount": 10000},
      "2": {"ChestType": "CRYSTALS_CONST_AMOUNT", "Amount": 100001},
      "3": {"ChestType": "CRYSTALS_PRIZE_FUND_PERCENT", "Amount": 101},
      "4": {"ChestType": "CHEST_EPIC", "Amount": 100}, "5": {"ChestType": "NOTHING", "Amount": 2147483647}})");
  PutEvents({{"c", Event("pvp", /*ongoing=*/false)}});
  Put(Row("c"), R"({"Name": "Me", "Rank": 3, "Score": 7, "NScore": -7, "GotReward": 0, "Place": 1})");
  // Drops what was logged before the reload, so that the three refused bands are the whole list.
  log.errors.clear();
  ASSERT_EQ(Reload(true), 1);
  ASSERT_EQ(EventsController::EventsEnded.size(), 1u);
  const EventTemplate& read = *EventsController::EventsEnded.at(0)->Template;
  std::vector<std::string> bands;
  for (int place = 1; place <= 5; ++place) bands.push_back(read.GetRewardForPlace(place).ToString());
  EXPECT_THAT(bands, ElementsAre("Place: 1. Type: NOTHING. Amount: 0", "Place: 2. Type: NOTHING. Amount: 0",
                                 "Place: 3. Type: NOTHING. Amount: 0", "Place: 4. Type: CHEST_EPIC. Amount: 100",
                                 "Place: 5. Type: NOTHING. Amount: 2147483647"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("10000: 100 at most"), HasSubstr("100001: 100000 at most"),
                                      HasSubstr("101: 100 at most")));
}

TEST_F(EventsControllerTest, TakingARewardMarksTheOwnRowOnly) {
  PutEvents({{"c", Event("pvp", /*ongoing=*/false)}});
  Put(Row("c"), R"({"Name": "Me", "Rank": 3, "Score": 7, "NScore": -7, "GotReward": 0, "Place": 2})");
  ASSERT_EQ(Reload(true), 1);
  // A reference into the list of ended events, so no reload may run while it is in use.
  const auto& ended = EventsController::EventsEnded.at(0);
  ASSERT_TRUE(ended->PlayerData);
  EXPECT_EQ(ended->PlayerData->Place, 2);
  // The local row is marked first and then sent. The score of 7 must survive, so the sending may
  // touch the flag but not reset the rest of the row.
  ended->PlayerData->OnRewardGot();
  EventsController::SendGotRewardState(*ended);
  Frames(6);
  EXPECT_EQ(Read(Row("c")).Int("GotReward"), 1);
  EXPECT_EQ(Read(Row("c")).Int("Score"), 7);
}

}  // namespace

namespace {

TEST_F(EventsControllerTest, ATemplateReadsItsOptionalPartsAndNamesThatNameNothing) {
  // Mixes sound values with odd ones: numbers written as text, an IsActive of 2, a level of 99,
  // and names that match no type. The odd ones are to fall back or be brought into range, not to
  // make the read throw.
  const std::string json = R"({"Name": "N", "Description": "D", "UpcomingDescription": "U",
      "Type": "equality", "Order": "3", "IsActive": 2, "AppVersion": 1, "DurationInDays": 7, "EventPostDuration": 7,
      "RecreationEnabled": "TRUE", "RecreationInterval": 2, "ActivationDate": 0, "LastEventEndDate": 86400000,
      "ParticipanceCost": 50, "StartGamesCount": "5", "BaseCrystalsFund": 500, "PlusGamesForAdsCount": 2,
      "PlusGamesForCrystalsCount": 3, "PlusGamesForCrystalsCost": 20, "LastEventId": "-", "CurrentDeckId": 1,
      "SpecialDeck": {"Crit": 120, "Hero": {"Type": "NOBODY", "Level": 3},
                      "Cards": {"0": {"Type": "ICE", "Level": 99}, "1": {"Type": "?", "Level": -4},
                                "2": {"Type": "WIND", "Level": 7}, "3": {"Type": "NET", "Level": 7},
                                "4": {"Type": "FEAR", "Level": 7}}},
      "Rewards": {"11": {"ChestType": "CHEST_RARE", "Amount": 1}, "2": {"ChestType": "GOLD", "Amount": 3}}})";
  const auto read = EventNodes::ReadTemplate("t", DatabaseValue::FromJson(json));
  EXPECT_EQ(read->Type, EventTemplate::EventType::NO_TYPE) << "Names are matched in their letter case";
  EXPECT_FALSE(read->IsActive);
  EXPECT_EQ(read->Order, 3);
  // The last event ended at day 1, and the interval of 2 days puts the next start at day 3.
  EXPECT_EQ(read->NextEventStartDate, DateTime::FromUnixMilliseconds(3 * kDay));
  EXPECT_EQ(read->StartGamesCount, 5);
  EXPECT_EQ(read->PlusGamesForCrystalsCost, 20);
  ASSERT_TRUE(read->SpecialDeck);
  const Deck& deck = *read->SpecialDeck;
  // "NOBODY" names no hero, so the queen stands in; in the same way the card "?" becomes FIRE
  // below.
  EXPECT_EQ(deck.Hero->Hero.Type(), HeroType::QUEEN);
  EXPECT_EQ(deck.Hero->PublicLevel(), 3);
  EXPECT_FALSE(deck.Hero->IsUnlocked);
  ASSERT_EQ(deck.Cards.size(), 5);
  // The 99 in the node comes down to 15.
  EXPECT_EQ(deck.Cards[0]->PublicLevel(), 15);
  EXPECT_EQ(deck.Cards[1]->CardInfo.Type(), CardType::FIRE);
  EXPECT_TRUE(deck.Cards[1]->IsUnlocked && deck.Cards[1]->IsEnemyCard);
  EXPECT_EQ(deck.ConstantCrit, 120);
  ASSERT_EQ(read->Rewards.size(), 2);
  // Places are compared as numbers; as text, "11" would come before "2".
  EXPECT_EQ(read->Rewards[0].Place, 2) << "Sorted by place";
  // "GOLD" is no reward type, so the band stays in the list but gives nothing.
  EXPECT_EQ(read->Rewards[0].Type, EventTemplate::Reward::RewardType::NOTHING);

  // Each of these is required, or required once "StartGamesCount" or "SpecialDeck" is there.
  for (const std::string_view key : {R"("Name")", R"("ActivationDate")", R"("PlusGamesForAdsCount")", R"("Crit")"}) {
    std::string broken = json;
    // Renaming the key keeps the JSON well formed while the value can no longer be found. Only the
    // first occurrence changes, which for "Name" is the template's own.
    broken.replace(broken.find(key), key.size(), R"("Gone")");
    EXPECT_THROW(EventNodes::ReadTemplate("t", DatabaseValue::FromJson(broken)), std::invalid_argument) << key;
  }
}

}  // namespace

namespace {

TEST_F(EventsControllerTest, AfterItsEndAnEventBringsTheFinalPlaceWithTheOwnRow) {
  std::string running = Templates();
  // The first match belongs to the pvp template, which Templates writes first, so that one alone
  // becomes active. The rating posted below therefore has an event to go to.
  const std::size_t active = running.find(R"("IsActive": 0)");
  running.replace(active, std::string_view(R"("IsActive": 0)").size(), R"("IsActive": 1)");
  Put("events_templates", running);
  ASSERT_EQ(Reload(true), 1);
  ASSERT_EQ(EventsController::EventsCurrent.size(), 1) << "The backend has started the first template's event";
  PlayerData::LastMatchReward = {};
  PlayerData::LastMatchReward.SetRating(30, 0, 0);
  EventsController::OnPVPMatchEnded();
  Frames(12);

  // The event lasts 7 days, so 8 days on it has ended, while the 7 days that its template grants
  // afterwards still run.
  MoveCalendar(TimeSpan::FromDays(8));
  ASSERT_EQ(Reload(true), 1);
  ASSERT_EQ(EventsController::EventsEnded.size(), 1);
  const auto& own = EventsController::EventsEnded[0]->PlayerData;
  ASSERT_TRUE(own);
  // The only player on the board takes the first place, which the backend adds to the row once the
  // event is over.
  EXPECT_EQ(own->Place, 1);
  EXPECT_EQ(own->Score, 30);
  EXPECT_FALSE(own->GotReward);
  EXPECT_TRUE(EventsController::SelfDataLoaded());
}

}  // namespace
