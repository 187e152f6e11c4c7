#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>

#include "core/clock.h"
#include "core/log.h"
#include "harness/inspection.h"
#include "harness/live_events.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/ui/event_screen.h"
#include "liveops/events/ui/events_menu.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "menus/scrolling_menu.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "services/backend_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

// What an operator's slip or a cheating client can leave in the live nodes: every key of each record missing, or
// replaced by a text where a number belongs, a node where a scalar belongs, numbers far out of range, markup or a
// path. Each is written beside sound records, and the game loads, posts, opens the pages and offers the popups over
// it. A frame that throws fails the test by itself; the sound records must still come through.
namespace {

using Screen = ScreenManager::Screen;

constexpr std::int64_t kDay = 86'400'000;  // Milliseconds.

struct Hostile {
  const char* name;
  const char* json;  // Empty: the key is removed.
};
constexpr Hostile kValues[] = {
    {"missing", ""},
    {"text", R"("lots")"},
    {"node", R"({"a": {"b": 1}})"},
    {"huge", "9223372036854775807"},
    {"huge negative", "-9223372036854775808"},
    {"past 32 bits", "2147483648"},
    {"negative", "-5"},
    {"fraction", "2.5"},
    {"markup", R"("<color=#FF0000><b>Boss</b></color>")"},
    {"path", R"("../../events_current/good")"},
};

std::int64_t Now() { return DateTime::UtcNow().ToUnixMilliseconds(); }

// A fund read from the database may be as large as a number goes; the base fund and the fees add to it without
// coming round to a negative fund that pays nothing.
TEST(HostileFunds, AHugeFundStaysHugeWhenTheBaseAndTheFeesAreAdded) {
  const SimulatedClock clock{*DateTime::Parse("2027-01-15T12:00:00")};
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  auto eventTemplate = SampleEvents::Template("eq", EventTemplate::EventType::EQUALITY, 1);
  eventTemplate->SetGamesData(5, 100, 1, 1, 1);
  eventTemplate->SetParticipanceData(50);
  EqualityEventCurrent event("e", 0, 1, true, eventTemplate, kMost);
  EXPECT_EQ(event.CrystalsPrizeFund(), kMost);
  EXPECT_EQ(event.PrizeFundShare(30), std::numeric_limits<int>::max());
  event.PlayerPaidCost();
  EXPECT_EQ(event.PlayersCrystalsFund, kMost);

  EqualityEventCurrent owing("o", 0, 1, true, eventTemplate, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(owing.PrizeFundShare(30), 0);

  // A fee below 0 is charged as none, and takes nothing from the fund either.
  eventTemplate->SetParticipanceData(-50);
  EqualityEventCurrent paid("p", 0, 1, true, eventTemplate, 40);
  paid.PlayerPaidCost();
  EXPECT_EQ(paid.PlayersCrystalsFund, 40);
}

class HostileNodes : public GameTest {
 protected:
  HostileNodes() : GameTest("signed_in") {}

  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(Screen::menu); }, 30));
    ASSERT_TRUE(BackendController::Authenticated());
    PopupManager::Instance->CloseAllWindows();
    Wait(2);
    uid = BackendController::UID();
  }

  static DatabaseReference Node(const std::string& path) {
    return DatabaseReference(Platform::Instance->database).Child(path);
  }
  void Put(const std::string& path, std::string_view json) {
    Node(path).Set(json.empty() ? DatabaseValue() : DatabaseValue::FromJson(json));
    Frames(2);
  }

  // Inactive, so that the backend starts nothing from them; "bad" is the one that the tests spoil.
  static std::string Template(std::string_view type, std::string_view rewards) {
    return fmt::format(R"({{"Name": "Event_Cup_Rush_Name", "Description": "D", "UpcomingDescription": "U",
        "Type": "{}", "Order": 1, "IsActive": 0, "AppVersion": 1, "DurationInDays": 7, "EventPostDuration": 7,
        "RecreationEnabled": "False", "RecreationInterval": 1, "ActivationDate": 0, "LastEventEndDate": 0,
        "ParticipanceCost": 10, "StartGamesCount": 5, "BaseCrystalsFund": 100, "PlusGamesForAdsCount": 1,
        "PlusGamesForCrystalsCount": 1, "PlusGamesForCrystalsCost": 1,
        "SpecialDeck": {{"Crit": 100, "Hero": {{"Type": "KING", "Level": 3}}, "Cards": {{
          "0": {{"Type": "FIRE", "Level": 2}}, "1": {{"Type": "ICE", "Level": 2}}, "2": {{"Type": "WIND", "Level": 2}},
          "3": {{"Type": "NET", "Level": 2}}, "4": {{"Type": "ARROW", "Level": 2}}}}}},
        "Rewards": {}}})",
                       type, rewards);
  }
  static std::string Event(std::string_view templateId, bool ongoing) {
    return fmt::format(
        R"({{"Template": "{}", "StartDate": {}, "EndDate": {}, "Ongoing": {}, "PlayersCrystalsFund": 40}})", templateId,
        Now() - kDay, Now() + (ongoing ? kDay : -1), ongoing ? 1 : 0);
  }
  static std::string Row(std::string_view name, int score, int place = 1) {
    return fmt::format(R"({{"Name": "{}", "Rank": 5, "Score": {}, "NScore": {}, "GotReward": 0,
        "SuspicionsCount": 0, "VIP": 1, "Place": {}}})",
                       name, score, -score, place);
  }

  // Sound templates and events: a running PVP event with a board of two and the player's row, and an ended one
  // whose first place the player holds. "bad" is an equality template with a running event of its own.
  void PutSoundEvents() {
    const char* bands = R"({"1": {"ChestType": "CRYSTALS_CONST_AMOUNT", "Amount": 25}})";
    const char* shares = R"({"1": {"ChestType": "CRYSTALS_PRIZE_FUND_PERCENT", "Amount": 50}})";
    Put("events_templates", fmt::format(R"({{"good": {}, "bad": {}}})", Template("PVP_RATING_CHANGE", bands),
                                        Template("EQUALITY", shares)));
    Put("events_current", fmt::format(R"({{"good": {}, "ended": {}, "hostile": {}}})", Event("good", true),
                                      Event("good", false), Event("bad", true)));
    Put("events_players",
        fmt::format(R"({{
        "good": {{"players": {{"one": {}, "two": {}, "{}": {}}}}},
        "ended": {{"players": {{"{}": {}}}}},
        "hostile": {{"players": {{"one": {}}}}}}})",
                    Row("One", 30), Row("Two", 20), uid, Row("Me", 10), uid, Row("Me", 10), Row("One", 30)));
  }

  // Everything that reads the events: a reload with the own rows, the page, each running event on its screen, the
  // place rewards of the ended ones, and a posted score. Tells whether a place reward was offered.
  bool PlayEverything() {
    const auto loaded = std::make_shared<bool>(false);
    EventsController::LoadActualData(true, [loaded] { *loaded = true; });
    static_cast<void>(WaitUntil([loaded] { return *loaded; }, 3));  // A failed load never calls back.
    EventsMenu::Instance->OnEventsDataLoaded();
    ScrollingMenu::Instance->OpenEventsMenu();
    Wait(0.3f);
    for (const auto& event : EventsController::EventsCurrent) {
      EventScreen::Get().ShowEventDetails(event);
      Wait(0.8f);
    }
    ScreenManager::Instance->ShowScrollMenu();
    Wait(0.8f);
    EventsMenu::CollectEarnedRewardsFrom(EventsController::EventsEnded);
    EventsMenu::SuggestOpenReward();
    Wait(0.7f);
    const bool rewardOffered = FindVisible("event_reward/open").has_value();
    if (rewardOffered) Tap("event_reward/open");
    Wait(0.7f);
    EventsController::OnPVPMatchEnded();
    Wait(0.5f);
    PopupManager::Instance->CloseAllWindows();
    ScreenManager::Instance->ShowScrollMenu();
    Wait(0.8f);
    return rewardOffered;
  }

  static std::shared_ptr<EventCurrent> Running(std::string_view id) {
    for (const auto& event : EventsController::EventsCurrent) {
      if (event->Id == id) return event;
    }
    return nullptr;
  }
  static std::vector<std::string> BoardNames(std::string_view id) {
    std::vector<std::string> names;
    if (const auto event = Running(id)) {
      for (const auto& row : event->Players) names.push_back(row->Name);
    }
    return names;
  }

  // A content whose kind does not read is a chest, which the chest screen presents.
  void CloseChestScreen() {
    TapThroughChestScreen();
    EXPECT_FALSE(FindVisible("open_chest")) << "The chest screen stays";
    PopupManager::Instance->CloseAllWindows();
    ScreenManager::Instance->ShowScrollMenu();
    Wait(0.8f);
  }

  std::string uid;
  LogCapture log;
};

// A bad template or event is left out of the load, and logged; the sound ones are all read, the boards of the
// running ones show, and the place reward of the ended one is still offered.
TEST_F(HostileNodes, TemplatesAndEventsThatCannotBeReadAreLeftOutAndTheOthersShow) {
  const std::vector<std::string> templateKeys{"Name",
                                              "Description",
                                              "UpcomingDescription",
                                              "Type",
                                              "Order",
                                              "IsActive",
                                              "AppVersion",
                                              "DurationInDays",
                                              "EventPostDuration",
                                              "RecreationEnabled",
                                              "RecreationInterval",
                                              "ActivationDate",
                                              "LastEventEndDate",
                                              "ParticipanceCost",
                                              "StartGamesCount",
                                              "BaseCrystalsFund",
                                              "PlusGamesForAdsCount",
                                              "PlusGamesForCrystalsCount",
                                              "PlusGamesForCrystalsCost",
                                              "SpecialDeck",
                                              "SpecialDeck/Crit",
                                              "SpecialDeck/Hero/Type",
                                              "SpecialDeck/Hero/Level",
                                              "SpecialDeck/Cards",
                                              "SpecialDeck/Cards/0/Type",
                                              "SpecialDeck/Cards/4/Level",
                                              "Rewards",
                                              "Rewards/1",
                                              "Rewards/1/ChestType",
                                              "Rewards/1/Amount"};
  const std::vector<std::string> eventKeys{"Template", "StartDate", "EndDate", "Ongoing", "PlayersCrystalsFund"};
  std::vector<std::string> paths;
  for (const std::string& key : templateKeys) paths.push_back("events_templates/bad/" + key);
  for (const std::string& key : eventKeys) paths.push_back("events_current/hostile/" + key);
  paths.emplace_back("events_templates/bad");
  paths.emplace_back("events_current/hostile");
  paths.emplace_back("events_current/../events_templates/good");

  for (const std::string& path : paths) {
    for (const Hostile& value : kValues) {
      for (const bool active : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {}{}", path, value.name, active ? ", active" : ""));
        PutSoundEvents();
        // Active, the backend reads it too, to start an event from it when none runs.
        if (active) Put("events_templates/bad/IsActive", "1");
        Put(path, value.json);
        log.errors.clear();
        const bool rewardOffered = PlayEverything();
        EXPECT_FALSE(std::ranges::any_of(log.errors, [](const std::string& line) {
          return line.find("Couldn't load") != std::string::npos;
        })) << fmt::format("{}", fmt::join(log.errors, "\n"));
        // The own row is named as the player posted it last.
        const std::vector<std::string> names = BoardNames("good");
        ASSERT_EQ(names.size(), 3);
        EXPECT_EQ(names[0], "One");
        EXPECT_EQ(names[1], "Two");
        EXPECT_TRUE(rewardOffered) << "The ended event's place reward";
      }
    }
  }
  PutSoundEvents();
  EXPECT_TRUE(PlayEverything());
  EXPECT_TRUE(Running("hostile")) << "Sound, it is read with the others";
}

// A board row that cannot be read is left out, and an own row that cannot be read counts as none: the others show.
TEST_F(HostileNodes, RowsThatCannotBeReadAreLeftOutAndTheOthersShow) {
  const std::vector<std::string> keys{"Name",      "Rank",
                                      "Score",     "NScore",
                                      "GotReward", "SuspicionsCount",
                                      "VIP",       "Place",
                                      "Deck",      "Deck/Cards/Card_0/Type"};
  for (const std::string& key : keys) {
    for (const Hostile& value : kValues) {
      SCOPED_TRACE(fmt::format("{} {}", key, value.name));
      PutSoundEvents();
      Put("events_players/good/players/two/" + key, value.json);
      Put(fmt::format("events_players/good/players/{}/{}", uid, key), value.json);
      Put(fmt::format("events_players/ended/players/{}/{}", uid, key), value.json);
      Put("events_players/good/players/a%2Fb/../x", Row("Path", 1));
      PlayEverything();
      const std::vector<std::string> names = BoardNames("good");
      EXPECT_NE(std::ranges::find(names, "One"), names.end());
    }
  }
  // Rows whose whole value is not a node at all.
  for (const Hostile& value : kValues) {
    SCOPED_TRACE(value.name);
    PutSoundEvents();
    Put("events_players/good/players/two", value.json);
    Put("events_players/hostile", value.json);
    PlayEverything();
    const std::vector<std::string> names = BoardNames("good");
    EXPECT_NE(std::ranges::find(names, "One"), names.end());
  }
}

// Gifts: one that cannot be read is logged and skipped, and the sound gift beside it is still offered, once.
TEST_F(HostileNodes, GiftsThatCannotBeReadAreSkippedAndTheSoundOnesStillCome) {
  // The spoilt one holds two, so that a kind that falls back to a chest opens only two.
  const auto gift = [](std::string_view id, int amount = 10) {
    return fmt::format(R"({{"Id": "{}", "Caption": "Gift_Thanks_Caption_Key", "AppVersion": 1, "Start": {},
        "End": {}, "Taken": 0, "Content": {{"Type": "GOLD", "Amount": "{}", "Rarity": "RARE", "Card": "FIRE",
        "Hero": "KING", "RuneId": "1"}}}})",
                       id, Now() - kDay, Now() + kDay, amount);
  };
  const std::vector<std::string> giftKeys{
      "Id",           "Caption",        "AppVersion",     "Start",        "End",          "Taken",         "Content",
      "Content/Type", "Content/Amount", "Content/Rarity", "Content/Card", "Content/Hero", "Content/RuneId"};
  std::vector<std::string> paths{"players_data/{uid}/Name",
                                 "players_data/{uid}/GlobalTakenRewards",
                                 "players_data/{uid}/GlobalTakenRewards/sound",
                                 "global_rewards/AttendanceBonus",
                                 "global_rewards/AttendanceBonus/Attendance",
                                 "global_rewards/AttendanceBonus/Content"};
  for (const std::string& key : giftKeys) {
    paths.push_back("players_data/{uid}/Rewards/bad/" + key);
    paths.push_back("global_rewards/bad/" + key);
  }
  InGameRewardsController& gifts = *InGameRewardsController::Instance;
  for (const std::string& pattern : paths) {
    std::string path = pattern;
    if (const auto at = path.find("{uid}"); at != std::string::npos) path.replace(at, 5, uid);
    for (const Hostile& value : kValues) {
      SCOPED_TRACE(fmt::format("{} {}", path, value.name));
      Put("global_rewards", fmt::format(R"({{"sound": {}, "bad": {}}})", gift("sound"), gift("bad", 2)));
      Put("players_data/" + uid,
          fmt::format(R"({{"Name": "Me", "Rewards": {{"mine": {}, "bad": {}}}}})", gift("mine"), gift("bad", 2)));
      Put(path, value.json);
      Node("players_data/" + uid).Get({*Platform::Instance, [&](const Result<DatabaseValue>& node) {
                                         gifts.OnPlayerDataRead(uid, node);
                                       }});
      Frames(3);
      Node("global_rewards").Get({*Platform::Instance, [&](const Result<DatabaseValue>& node) {
                                    gifts.OnGlobalRewardsRead(node);
                                  }});
      Frames(3);
      std::vector<std::string> offered;
      InGameRewardsController::SuggestOpenReward();
      for (int i = 0; i < 6 && WaitUntil([] { return FindVisible("gift/collect").has_value(); }, 1.5f); ++i) {
        Wait(0.6f);
        offered.push_back(TextsOf(*RequireVisible("gift/amount").node).at(0));
        Tap("gift/collect");
        Wait(0.8f);
        CloseChestScreen();
        InGameRewardsController::SuggestOpenReward();
      }
      // The personal gift always; the global one too, unless the spoilt key says that it was taken.
      const bool takenMark = pattern.find("GlobalTakenRewards") != std::string::npos;
      EXPECT_GE(std::ranges::count(offered, "x10"), takenMark ? 1 : 2) << fmt::format("{}", fmt::join(offered, ", "));
    }
  }
}

}  // namespace
