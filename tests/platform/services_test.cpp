#include "core/files.h"
#include "core/log.h"
#include "platform/backend.h"
#include "platform/connectivity.h"
#include "platform/device.h"
#include "platform/games_services.h"
#include "platform/notifications.h"
#include "platform/platform_test.h"
#include "platform/remote_config.h"
#include "platform/reporting.h"
#include "platform/saved_games.h"
#include "support/loopback_server.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public PlatformTest {
 protected:
  Result<> SignIn() {
    return Await<Result<>>([&](auto to) { platform->gamesServices.SignIn(GamesServices::SignInMode::Automatic, to); });
  }
  // Takes two steps: the games service issues a code, and the backend exchanges it for a user.
  // Without a sign-in first, the result is a failure.
  Result<Backend::User> BackendUser() {
    const auto code = Await<std::string>([&](auto to) { platform->gamesServices.RequestServerAccessCode(to); });
    return Await<Result<Backend::User>>([&](auto to) { platform->backend.SignIn(code, to); });
  }
  Result<std::string> ReadSave() {
    return Await<Result<std::string>>([&](auto to) { platform->savedGames.Read({"slot"}, to); });
  }
  bool Probe() {
    return Await<bool>([&](auto to) { platform->connectivity.Probe(to); });
  }
};

TEST_F(ServicesTest, AnAccountTakesItsIdAndItsSavedGameToASecondDevice) {
  // The s suffix keeps the zero bytes, at which a plain C string would end.
  const std::string bytes = "\0\xff graph \0"s;
  ASSERT_TRUE(SignIn());
  const std::string id = BackendUser()->id;
  EXPECT_EQ(*ReadSave(), "");
  // No frame runs between this and the Restart, so the bytes must be kept by then without one.
  platform->savedGames.Commit({"slot"}, bytes, {});

  options.dataFolder = folder.Path() / "tablet";
  Restart();
  ASSERT_TRUE(SignIn());
  EXPECT_EQ(BackendUser()->id, id);
  EXPECT_EQ(*ReadSave(), bytes);

  // Another account on the same device must see neither the id nor the save of the first, and its
  // name comes back unchanged despite the path characters.
  options.account = "../Bob";
  Restart();
  ASSERT_TRUE(SignIn());
  EXPECT_NE(BackendUser()->id, id);
  EXPECT_EQ(BackendUser()->displayName, "../Bob");
  EXPECT_EQ(*ReadSave(), "");
}

TEST_F(ServicesTest, AFailedSignInOpensNothingAndAFailedReadIsNotAnEmptyGame) {
  options.failing = {"sign-in"};
  Restart();
  EXPECT_FALSE(SignIn());
  EXPECT_FALSE(BackendUser());
  // Unlike the empty text that a new account's slot gives, this is an error, so a caller can tell
  // the two apart.
  EXPECT_FALSE(ReadSave());
  platform->Restore("sign-in");
  ASSERT_TRUE(SignIn());
  platform->Fail("saved-games");
  EXPECT_FALSE(ReadSave());
}

TEST_F(ServicesTest, TheRemoteConfigurationComesFromItsFileOrNotAtAll) {
  const auto fetch = [&] {
    return Await<RemoteConfig::Response>([&](auto to) { platform->remoteConfig.Fetch("live", {}, {}, to); });
  };
  EXPECT_EQ(fetch().origin, RemoteConfig::Origin::Remote);

  options.remoteConfigFile = folder.Path() / "config.json";
  WriteFileAtomically(options.remoteConfigFile, R"({"Build":58,"Key":"News"})");
  Restart();
  EXPECT_EQ(fetch().GetInt("Build"), 58);
  EXPECT_EQ(fetch().GetString("Key"), "News");

  const LogCapture log;
  // There is no Restart here: each fetch reads the file anew, and one that does not parse gives
  // the defaults and a single error naming the file.
  WriteFileAtomically(options.remoteConfigFile, "{");
  EXPECT_EQ(fetch().origin, RemoteConfig::Origin::Default);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("config.json")));
}

TEST_F(ServicesTest, ReportsAreJsonLinesOfBoundedSize) {
  platform->analytics.Report("Волна", {{"n", 3}, {"ok", true}, {"say", "a\n{}"s}});
  platform->analytics.Flush();
  // The line break inside the value is written as an escape, so a report stays on one line, and
  // the Cyrillic name is kept as it is.
  EXPECT_EQ(ReadFile(options.dataFolder / "analytics.jsonl"),
            R"({"utc":"01/15/2027 12:00:00","event":"Волна","parameters":{"n":3,"ok":true,"say":"a\n{}"}})"
            "\n");

  // This reports 4,000,000 characters, yet the folder must stay below 1,100,000 bytes and still
  // hold more than one report's worth.
  for (int i = 0; i < 40; ++i) platform->crashReporter.ReportException(std::string(100'000, 'x'));
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) total += file.file_size();
  EXPECT_THAT(total, testing::AllOf(testing::Gt(100'000u), testing::Lt(1'100'000u)));
}

TEST_F(ServicesTest, NotificationsOutliveTheRunAndFireOnceWhenDue) {
  using Status = Notifications::Status;
  const DateTime soon = DateTime::Now().AddHours(1);
  platform->notifications.RegisterChannel({"main"});
  const int once = platform->notifications.Send({.title = "Once", .fireTime = soon}, "main");
  const int daily = platform->notifications.Send(
      {.title = "Daily", .fireTime = soon, .repeatInterval = TimeSpan::FromDays(1)}, "main");
  platform->notifications.Cancel(platform->notifications.Send({.title = "Never", .fireTime = soon}, "main"));
  Restart();
  // The capture lives for one call, so each step sees only the lines logged during it.
  const auto firedAfter = [&](double hours) {
    const LogCapture log;
    clock.Advance(hours * 3600);
    Frames();
    return log.lines;
  };

  EXPECT_THAT(firedAfter(0.9), IsEmpty());
  EXPECT_EQ(platform->notifications.StatusOf(once), Status::Scheduled);
  // At 72.9 hours the daily one has been due at 1, 25 and 49, but it is shown once for all three.
  EXPECT_THAT(firedAfter(72), ElementsAre(HasSubstr("Once"), HasSubstr("Daily")));
  EXPECT_EQ(platform->notifications.StatusOf(once), Status::Delivered);
  platform->notifications.ClearDisplayed();
  EXPECT_EQ(platform->notifications.StatusOf(once), Status::Unknown);
  EXPECT_EQ(platform->notifications.StatusOf(daily), Status::Scheduled);
  EXPECT_THAT(firedAfter(0.05), IsEmpty());
  // The steps add up to 72.95 hours and then 73.05, on either side of the next daily time at 73.
  EXPECT_THAT(firedAfter(0.1), ElementsAre(HasSubstr("Daily")));
}

TEST_F(ServicesTest, TheProbeReallyFetchesItsAddress) {
  EXPECT_TRUE(Probe());
  platform->Fail("network");
  EXPECT_FALSE(Probe());

  // Both answers have the same body, so the status alone must decide. A 511 comes from a network
  // that wants a login first.
  LoopbackServer server({{"200 OK", "hi"}, {"511 Network Authentication Required", "hi"}});
  options.probeAddress = server.Address();
  Restart();
  EXPECT_TRUE(Probe());
  EXPECT_FALSE(Probe());
  EXPECT_THAT(server.Stop(), testing::StartsWith("GET /ping "));
  // With the server stopped, nothing answers at the address.
  EXPECT_FALSE(Probe());
}

TEST_F(ServicesTest, OnlyWebLinksAreOpenedAndSharingCopies) {
  std::vector<std::string> handedOver;
  // Both actions write to one list, so it shows that the refused links reached neither of them.
  options.openLink = options.copyToClipboard = [&](const std::string& text) { handedOver.push_back(text); };
  Restart();
  const LogCapture log;
  for (const char* link : {"file:///etc/passwd", "--help", "", "https://a.b/ c", "https://example.com/?a=1&b"}) {
    platform->device.OpenLink(link);
  }
  EXPECT_TRUE(Await<Result<std::string>>([&](auto to) { platform->device.Share("Play!", "https://example.com", to); }));
  EXPECT_THAT(handedOver, ElementsAre("https://example.com/?a=1&b", "Play! https://example.com"));
}

}  // namespace
