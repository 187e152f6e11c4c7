/*
 * Checks what the services report and schedule by driving a headless game and then reading what it
 * left in the database, in JSON files under the data folder and in the game's static state. The
 * fixture starts from a signed-in profile, and tests change options, preferences, service outages
 * or the calendar, often followed by a restart because much of this is read only at start-up.
 * Waiting matters as much as calling: services answer over later frames, so a result is looked at
 * only after enough frames or seconds have run.
 */
#include <sstream>

#include "battle/waves/wave_controller.h"
#include "core/files.h"
#include "core/log.h"
#include "core/preferences.h"
#include "gamedata/player_data.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "platform/platform.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/season_pass_controller.h"
#include "services/analytics_controller.h"
#include "services/authentification.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "services/push_notifications_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr float kStartUpTime = 1.6f;

// The text has to be a valid date, since the parse result is dereferenced unchecked.
DateTime Date(std::string_view text) { return *DateTime::Parse(text); }

class Services : public GameTest {
 protected:
  Services() : GameTest("signed_in") {}

  // The answer arrives in a later frame and is written to a local variable, so the frames must run
  // before the return. The database has to be answering when this is called.
  DatabaseValue Read(const DatabaseReference& node) {
    DatabaseValue value;
    node.Get({*Platform::Instance, [&](const Result<DatabaseValue>& read) { value = *read; }});
    Frames(4);
    return value;
  }

  // The file is written before the restart so that the new run finds it. Three frames suffice for
  // the version flags, while the menu is still to come.
  void RestartWithConfig(std::string_view json) {
    options.game.platform.remoteConfigFile = DataPath() / "config.json";
    WriteFileAtomically(options.game.platform.remoteConfigFile, json);
    Restart();
    Frames(3);
  }

  // Each as its name followed by its parameters' values.
  std::vector<std::string> EventsIn(const char* file) const {
    std::vector<std::string> events;
    std::istringstream lines(ReadFile(DataPath() / file));
    for (std::string line; std::getline(lines, line);) {
      const DatabaseValue event = DatabaseValue::FromJson(line);
      events.push_back(event.Text("event"));
      for (const auto& [name, value] : event["parameters"].Children()) events.back() += " " + value.Text();
    }
    return events;
  }

  // The notification whose id that preference holds; nothing when it is not scheduled.
  DatabaseValue Scheduled(const std::string& key) {
    // Lets pending changes reach the file before it is read.
    Frames();
    const DatabaseValue state = DatabaseValue::FromJson(ReadFile(DataPath() / "notifications.json"));
    for (const auto& [index, entry] : state["entries"].Children()) {
      // The fallback of -1 keeps a preference that was never set from matching an ordinary id.
      if (entry.Int("id") == Preferences::GetInt(key, -1)) return entry;
    }
    return {};
  }

  // The result reads as local time with the month first: in Tokyo, midnight UTC on 1 April gives
  // "04/01/2027 09:00:00".
  std::string FireTime(const std::string& key) {
    const DatabaseValue entry = Scheduled(key);
    return entry.Exists() ? DateTime::FromUnixMilliseconds(entry.Int64("fireTime")).ToString() : "never";
  }

  // Tokyo is nine hours ahead of UTC all year, so expected times need no daylight saving
  // correction.
  void RestartInTokyo(std::string_view utc) {
    options.timeZone = "Asia/Tokyo";
    options.utc = Date(utc);
    Restart();
  }

  LogCapture log;
};

TEST_F(Services, AFailedRememberedSignInIsTriedAgainAndATimedOutOneOpensNothing) {
  FailService("sign-in");
  Wait(kStartUpTime);
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu));
  EXPECT_FALSE(Authentification::Authenticated);

  HangService("sign-in");
  Restart();
  // Outlasts the sign-in limit, so the answer released by the restore below comes after the
  // time-out.
  Wait(PlayerData::InitDataValues.MaxAuthenticationDuration + kStartUpTime);
  RestoreService("sign-in");
  Wait(1);
  // The late answer still counts as a sign-in, but the error window stays and the game does not
  // move on to the menu.
  EXPECT_TRUE(Authentification::Authenticated);
  EXPECT_TRUE(FindVisible("connection_error"));
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(ScreenManager::Screen::loading));
}

TEST_F(Services, ASignInThatBeatsTheBackendsCheckIsMadeAfterIt) {
  HangService("backend");
  Restart();
  Wait(kStartUpTime);
  ASSERT_FALSE(BackendController::BackendActive);
  // Changed while the backend's check is still hanging, so finding this name in the database
  // proves that the player's record was written after the check was answered.
  PlayerData::Name = "Late";
  RestoreService("backend");
  Wait(0.2f);
  ASSERT_TRUE(BackendController::Authenticated());
  EXPECT_EQ(Read(DatabaseReference(Platform::Instance->database).Child("players_data").Child(BackendController::UID()))
                .Text("Name"),
            "Late");
}

TEST_F(Services, AnyBanValueButZeroBans) {
  // Zero as a number or as text does not ban, nor does an empty value, yet false does.
  const std::pair<DatabaseValue, bool> cases[] = {{0, false}, {"0", false}, {false, true}, {1, true}, {{}, false}};
  Wait(kStartUpTime);
  for (const auto& [value, bans] : cases) {
    BackendController::BannedPlayersRef.Child(BackendController::UID()).Set(value);
    // The ban is looked up during start-up, so each value needs a new run.
    Restart();
    Wait(kStartUpTime);
    EXPECT_EQ(BackendController::Banned, bans) << value.ToJson();
    if (!bans) continue;
    PopupManager::Instance->CloseAllWindows();
    PopupManager::Instance->ShowSettingsWindow();
    Wait(1);
    EXPECT_TRUE(PointReaching(RequireVisible("ban/ok")));
    const auto close = FindVisible("settings/close");
    EXPECT_FALSE(close && PointReaching(*close)) << "the ban stays over any window opened after it";
  }
}

TEST_F(Services, PurchasesAreLoggedUnderTheSignedInPlayer) {
  // Sent before the sign-in has finished, this must leave no record; the size check at the end
  // would count it.
  BackendController::SendPurchaseData("too_early");
  Wait(kStartUpTime);
  // Lands half a second past 00:15:00, so the attempt is stamped with whole second 00 even if a
  // few frames pass.
  MoveCalendar(Date("2027-02-03T00:15:00") - DateTime::UtcNow() + TimeSpan::FromSeconds(0.5));
  BackendController::IAPAttempt("pack");
  MoveCalendar(TimeSpan::FromHours(21));
  BackendController::IAPAttempt("pack");
  BackendController::SendPurchaseData("pack");

  const DatabaseValue root = Read(DatabaseReference(Platform::Instance->database).Child("iap_attempts"));
  // The attempt keys use a twelve-hour clock without a day half: 21:15 becomes 09:15 and 00:15
  // becomes 12:15, so the later attempt sorts first. The purchase date below uses 24 hours, with
  // the day before the month.
  EXPECT_EQ(root[BackendController::UID()]["pack"].ToJson(), R"({"2027_02_03 09:15:00":1,"2027_02_03 12:15:00":1})");
  const DatabaseValue bought = Read(DatabaseReference(Platform::Instance->database).Child("players_purchases"));
  const auto& purchases = bought[BackendController::UID()]["Purchases"].Children();
  ASSERT_EQ(purchases.size(), 1);
  EXPECT_EQ(purchases[0].value.ToJson(), R"({"Date_UTC":"03/02/2027 21:15:00","ID":"pack"})");
}

TEST_F(Services, TheChangeLogIsDueOnlyForTheRequiredBuild) {
  const std::pair<const char*, bool> cases[] = {{R"({"Other": 1})", false},
                                                {R"({"Bundle_Version": 1})", false},
                                                {R"({"Bundle_Version": 1, "ChangeLog_Bundle_Version": 2})", false},
                                                {R"({"Bundle_Version": 1, "ChangeLog_Bundle_Version": 1})", true}};
  for (const auto& [config, isDue] : cases) {
    RestartWithConfig(config);
    EXPECT_EQ(GameVersionChecker::ShowChangelog, isDue) << config;
    EXPECT_FALSE(GameVersionChecker::UpdateRequired) << config;
  }

  // The last case left the change log due, so only this flag holds the window back. It must be set
  // before the wait, during which the menu opens.
  TutorialController::WasActive = true;
  Wait(kStartUpTime);
  EXPECT_FALSE(FindVisible("change_log")) << "Whoever has just had the tutorial knows nothing older";
  // The config file still asks for the change log, so a false flag now shows that it is not due a
  // second time.
  Restart();
  Frames(3);
  EXPECT_FALSE(GameVersionChecker::ShowChangelog);
}

TEST_F(Services, TheFirstOpeningOfTheMenuShowsThePageThatANotificationPointsTo) {
  const std::pair<const char*, int> cases[] = {{"CRAFT_COMPLETED", ScrollingMenu::kRunes},
                                               {"EVENTS_IS_LIVE", ScrollingMenu::kEvents},
                                               {"", ScrollingMenu::kFight}};
  for (const auto& [intent, page] : cases) {
    options.game.platform.intent = intent;
    Restart();
    Wait(kStartUpTime);
    EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), page) << intent;
    // Leaves another page open, so that showing the menu again would reveal an intent applied
    // twice.
    ScrollingMenu::Instance->OpenCardsMenu();
    ScreenManager::Instance->ShowScrollMenu();
    EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), ScrollingMenu::kCards) << intent;
  }
}

TEST_F(Services, MinutesAreCountedUpToAnHourAndOnlyTheFirstPurchaseIsUnique) {
  // One more minute reaches the hour. The 130 seconds hold two full minutes, so a count going on
  // past 60 would log a second timer event; five frames a second keep that wait to 650 frames.
  Preferences::SetInt("SESSIONS_TIME", 59);
  options.framesPerSecond = 5;
  Restart();
  Wait(130);
  for (int i = 0; i < 2; ++i) AnalyticsController::OnPurchaseCompleted("USD", 4.99, 1, "pack", "4.99$");
  // The last number is 85% of the price: 4.99 * 0.85 = 4.2415.
  const std::string purchase = "af_purchase pack USD 4.99$ 1 4.2415";
  EXPECT_THAT(EventsIn("attribution.jsonl"), ElementsAre("timer 60", "unique_pu", purchase, purchase));
}

TEST_F(Services, TheSignInIsReportedOnceARunAndAMatchWithItsCount) {
  Close();
  // Drops the events of the fixture's first run while no game is open, so the list below covers a
  // single run.
  std::filesystem::remove(DataPath() / "analytics.jsonl");
  Open();
  Wait(kStartUpTime);
  // Start-up has already reported the sign-in, so this call must add nothing.
  AnalyticsController::OnAuthorizationCompleted();
  WaveController::WaveNumber = 6;
  AnalyticsController::OnPVELoss();
  EXPECT_THAT(EventsIn("analytics.jsonl"),
              ElementsAre(testing::StartsWith("Успешная авторизация 0."), testing::StartsWith("Успешная загрузка"),
                          "PVE игра окончена", "level_finish PVE 0"));
  // The wave number 6 set above is reported as 7.
  EXPECT_THAT(EventsIn("attribution.jsonl"), ElementsAre("progress 7 PVE Loss"));
}

TEST_F(Services, TheNextDailyRewardIsAnnouncedAndAfterTheLastComeReminders) {
  RestartInTokyo("2027-03-01T10:30:00");  // 19:30 there.
  if (!DailyRewards::DailyRewardsManager::Instance)
    PlayerData::Instance->Host().Attach<DailyRewards::DailyRewardsManager>();
  auto& track = DailyRewards::DailyRewardsManager::MainRewards;
  track.Rewards.assign(2, {});
  track.Rewards[1].NotificationCaption = "Yes_Key";
  // A localization key, not the text itself: the title becomes "Ja" once the language is German,
  // without another explicit update.
  track.CurrentReward = 0;
  track.HasGotReward = true;
  PushNotificationsManager::UpdateNotificationsStatus();
  EXPECT_EQ(FireTime("DailyRewardKey"), "03/02/2027 10:00:00");
  LocalizationManager::ChangeLanguage(LocalizationManager::LanguageType::DEUTSCH);
  EXPECT_EQ(Scheduled("DailyRewardKey").Text("title"), "Ja");

  // The second of two rewards is the last, so nothing is left to announce and the reminders take
  // over. They fire at 18:00 on successive days, and each repeats after as many days as there are
  // reminders, so together they cover every day.
  track.CurrentReward = 1;
  PushNotificationsManager::UpdateNotificationsStatus();
  const int count = static_cast<int>(PushNotificationsManager::Instance->notifications.Notifies.size());
  EXPECT_EQ(FireTime("DailyRewardKey"), "never");
  EXPECT_EQ(FireTime("NotifyKey0"), "03/02/2027 18:00:00");
  EXPECT_EQ(FireTime("NotifyKey1"), "03/03/2027 18:00:00");
  EXPECT_EQ(Scheduled("NotifyKey1").Int64("repeatMilliseconds"), TimeSpan::FromDays(count).milliseconds);

  Preferences::SetInt("PushEnabled", 0);
  PushNotificationsManager::UpdateNotificationsStatus();
  Frames();
  const DatabaseValue left = DatabaseValue::FromJson(ReadFile(DataPath() / "notifications.json"));
  EXPECT_EQ(left["entries"].Children().size(), 1) << "Only the attendance bonus stays, and only once";
}

TEST_F(Services, SeasonsAndEventsAreAnnouncedInLocalTime) {
  RestartInTokyo("2027-03-01T00:00:00");
  auto season = std::make_shared<SeasonPass::Content>();
  season->Start = Date("2027-04-01T00:00:00");
  SeasonPass::Controller::NextSeason = season;
  PushNotificationsManager::CreateNewSeasonNotification();
  EXPECT_EQ(FireTime("NewSeasonKey"), "04/01/2027 09:00:00");

  // Gives the planned time together with the index of the text used, so one comparison covers
  // both.
  const auto announce = [&](std::string_view utc) {
    PushNotificationsManager::CreateNotificationForUpcomingEvents(Date(utc));
    return FireTime("UpcomingEventsKey") + " #" + std::to_string(Preferences::GetInt("UpcomingEventsDataIdKey"));
  };
  auto& texts = PushNotificationsManager::Instance->notifications.UpcomingEventsNotifies;
  texts.resize(2);
  // Out of range for two texts; the first announcement brings it to 1.
  Preferences::SetInt("UpcomingEventsDataIdKey", 7);
  // The event starts at 09:00 in Tokyo, so 14:00 that day is still ahead. The next one starts at
  // 16:00 local time and moves to 14:00 the day after.
  EXPECT_EQ(announce("2027-03-02T00:00:00"), "03/02/2027 14:00:00 #1");
  EXPECT_EQ(announce("2027-03-02T07:00:00"), "03/03/2027 14:00:00 #1");
  EXPECT_EQ(announce("2027-02-01T00:00:00"), "03/03/2027 14:00:00 #1") << "A past event changes nothing";
  // Passes the planned announcement. Until then replanning kept text 1; now the next event takes
  // text 0.
  MoveCalendar(TimeSpan::FromDays(5));
  EXPECT_EQ(announce("2027-03-09T00:00:00"), "03/09/2027 14:00:00 #0");
  // Without texts nothing can be announced, and the earlier plan stays as it was.
  texts.clear();
  EXPECT_EQ(announce("2027-03-20T00:00:00"), "03/09/2027 14:00:00 #0");
}

TEST_F(Services, EitherStarButtonRatesOnceAndClosingDoesNot) {
  Wait(kStartUpTime);
  // The first pair is spelled out because the braced ones after it cannot determine the list's
  // type.
  for (const auto& [button, ratings] : {std::pair("close", 0), {"up_to_four_stars", 1}, {"five_stars", 1}}) {
    int shown = 0, rated = 0;
    // The first callback runs once whichever button is tapped, the second only for the star
    // buttons.
    PopupManager::Instance->ShowRateAppWindow([&] { ++shown; }, [&] { ++rated; });
    Wait(0.6f);
    Tap(std::string("rate_app/") + button);
    Wait(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rated, ratings) << button;
    EXPECT_FALSE(PopupManager::AnyWindowIsActive);
  }
}

}  // namespace
