#include "battle/waves/wave_controller.h"
#include "core/files.h"
#include "core/log.h"
#include "core/preferences.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/save/persistence.h"
#include "gamedata/save/save_controller.h"
#include "gamedata/save/saved_ranges.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "harness/profiles.h"
#include "liveops/events/equality_data.h"
#include "menus/settings/settings_window.h"
#include "modifiers/skills/skills_data.h"
#include "platform/nrbf/nrbf.h"
#include "platform/platform.h"
#include "progression/crafting/crafting_data.h"
#include "progression/daily/daily_rewards_save_data.h"
#include "progression/passes/season_pass_data.h"
#include "progression/passes/vip_pass_data.h"
#include "progression/quests/quests_data.h"
#include "progression/rank/player_rank.h"
#include "services/authentification.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_data.h"
#include "shop/shop_save_data.h"
#include "shop/special_offer_data.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr int kCloudCoins = 4321;
constexpr int kOtherCoins = 999;
constexpr float kStartUpTime = 1.6f;
constexpr float kWindowTime = 0.6f;

// The account's game is in the cloud, with `kCloudCoins`.
class CloudSave : public GameTest {
 protected:
  CloudSave() : GameTest("signed_in") {
    Wait(kStartUpTime);
    PlayerData::PlusCoins(kCloudCoins - PlayerData::Coins);
    Wait(0.2f);
  }

  void StartNewDevice() {
    options.game.dataDir = fmt::format("device_{}", ++devices_);
    Restart();
    SkipTutorials();
  }

  void SignInAtStart() {
    StartNewDevice();
    Authentification::SaveGamesServicesLoginMethod();
    Wait(kStartUpTime);
  }

  void SignInFromSettings() {
    PopupManager::Instance->ShowSettingsWindow();
    Wait(kWindowTime);
    Tap("settings/connection");
    Wait(kWindowTime + 0.2f);
  }

  void StartAsGuest() {
    StartNewDevice();
    Authentification::SaveGuestLoginMethod();
    Wait(kStartUpTime);
  }

  void Choose(const std::string& side) {
    Tap(side + "/choose");
    Wait(kWindowTime);
    Tap("cloud_save/confirm");
    Wait(kWindowTime);
  }

  // Anything that a running game might save.
  void AskForUpload() {
    PlayerData::ScheduleSave();
    Wait(0.2f);
  }

  // Another account makes a game with `kOtherCoins` on a new device and goes on signing in, now on `device` again.
  void MakeAnotherAccountsGame(const std::string& device) {
    options.game.platform.account = "someone_else";
    SignInAtStart();
    PlayerData::PlusCoins(kOtherCoins - PlayerData::Coins);
    Wait(0.3f);
    options.game.dataDir = device;
  }

  int CoinsInCloud() {
    SignInAtStart();
    return PlayerData::Coins;
  }

  void Store(const std::string& bytes) {
    Platform::Instance->savedGames.Commit({SaveController::_cloudSaveName}, bytes, {});
    Frames(3);
  }

  int Logged(std::string_view text) const {
    return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.ends_with(text); });
  }

  LogCapture log;

 private:
  int devices_ = 0;
};

TEST_F(CloudSave, NoOutageLetsANewDeviceReplaceItUnread) {
  for (const std::string& service : Platform::ServiceNames()) {
    for (const auto outage : {&HeadlessRun::FailService, &HeadlessRun::HangService}) {
      for (const bool isFromSettings : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {} {}", service, outage == &HeadlessRun::FailService, isFromSettings));
        (this->*outage)(service);
        isFromSettings ? StartAsGuest() : SignInAtStart();
        if (isFromSettings) SignInFromSettings();
        AskForUpload();
        RestoreService(service);
        AskForUpload();
        AskForUpload();
        ASSERT_EQ(CoinsInCloud(), kCloudCoins);
      }
    }
  }
}

TEST_F(CloudSave, RequestsAreFoldedIntoOneUploadAtATime) {
  log.lines.clear();
  HangService("saved-games");
  for (int i = 0; i < 10; ++i) AskForUpload();
  EXPECT_EQ(Logged("[Save_Controller_Save]"), 1);
  RestoreService("saved-games");
  Wait(1);
  EXPECT_EQ(Logged("Data saved to cloud successfully!"), 2);

  FailService("saved-games");
  AskForUpload();
  RestoreService("saved-games");
  PlayerData::PlusCoins(1);
  PlayerData::Rank->AddPoints(650);
  Wait(0.2f);
  EXPECT_EQ(CoinsInCloud(), kCloudCoins + 1) << "A failed upload must not block the next";
  EXPECT_EQ(PlayerData::Rank->Points, 650);
}

TEST_F(CloudSave, AFailedReadMakesItAGuestsRun) {
  FailService("saved-games");
  SignInAtStart();
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu));
  EXPECT_FALSE(Authentification::Authenticated);

  StartAsGuest();
  SignInFromSettings();
  EXPECT_FALSE(Authentification::Authenticated);
  EXPECT_EQ(Preferences::GetInt("AuthenticationMethod"), 1);
  Tap("settings/close");
  EXPECT_FALSE(SettingsWindow::Instance->IsOpened());
}

TEST_F(CloudSave, WhatCannotBeDecodedIsReplacedOnlyOnceItIsCopied) {
  Store("not a graph");
  StartNewDevice();
  const std::filesystem::path inTheWay = DataPath() / "qtlnw_sv.damaged-1";
  std::filesystem::create_symlink(inTheWay, inTheWay);  // A loop, which makes the copy fail.
  Authentification::SaveGamesServicesLoginMethod();
  Wait(kStartUpTime);
  EXPECT_FALSE(Authentification::Authenticated);

  SignInAtStart();
  EXPECT_EQ(ReadFile(DataPath() / "qtlnw_sv.damaged-1"), "not a graph");
  EXPECT_THAT(ReadFile(DataPath() / "crashes.jsonl"), testing::HasSubstr("Decoding"));
  SignInAtStart();
  EXPECT_NE(SaveController::SaveData, nullptr);
}

TEST_F(CloudSave, QuittingAtTheComparisonCostsNeitherGame) {
  StartAsGuest();
  SignInFromSettings();
  PlayerData::PlusCoins(77 - PlayerData::Coins);
  Wait(0.2f);
  Restart();
  Wait(kStartUpTime);
  EXPECT_FALSE(Authentification::Authenticated);
  EXPECT_EQ(PlayerData::Coins, 77);
  EXPECT_EQ(CoinsInCloud(), kCloudCoins);
}

TEST_F(CloudSave, OnceTheAllowanceIsSpentTheCurrentGameIsKeptUnasked) {
  StartAsGuest();
  for (int i = 0; i < 3; ++i) {
    SignInFromSettings();
    Choose("cloud");
    Authentification::Authenticated = false;
  }
  PlayerData::PlusCoins(5);
  SignInFromSettings();
  EXPECT_FALSE(FindVisible("save_differences"));
  EXPECT_EQ(CoinsInCloud(), kCloudCoins + 5);
}

TEST_F(CloudSave, TheComparisonBearsAnySnapshot) {
  const std::pair<int, const char*> ratings[] = {{-40, "0/200"}, {650, "650/800"}, {123456, "123456/123456"}};
  for (const auto& [points, text] : ratings) {
    SaveController::SaveData = std::make_shared<AllSaveData>(AllSaveData{.RatingPoints = points});
    PopupManager::Instance->ShowSaveDataDifferencesWindow();
    Wait(kWindowTime);
    EXPECT_THAT(TextsOf(*RequireVisible("cloud/rating").node), ElementsAre(text));
    EXPECT_THAT(TextsOf(*RequireVisible("cloud/coins").node), ElementsAre("0"));
    EXPECT_THAT(TextsOf(*RequireVisible("current/coins").node), ElementsAre("4.321"));
  }
}

// Whichever way the cloud's game came in, the next start reads it from the device, also when the cloud is out of reach.
TEST_F(CloudSave, TheAppliedGameIsWhatTheNextStartWithoutTheCloudShows) {
  PlayerData::Rank->AddPoints(650);
  PromotionPacksData::IsStartPackBought = true;
  SpecialOfferStartPackData::IsBought = true;
  AskForUpload();
  for (const bool isFromSettings : {false, true}) {
    SCOPED_TRACE(isFromSettings ? "from the settings" : "at start-up");
    if (isFromSettings) {
      StartAsGuest();
      SignInFromSettings();
      Choose("cloud");
    } else {
      SignInAtStart();
    }
    ASSERT_EQ(PlayerData::Coins, kCloudCoins);
    FailService("sign-in");
    Restart();
    Wait(kStartUpTime);
    EXPECT_FALSE(Authentification::Authenticated);
    EXPECT_EQ(PlayerData::Coins, kCloudCoins);
    EXPECT_EQ(PlayerData::Rank->Points, 650);
    EXPECT_TRUE(PromotionPacksData::IsStartPackBought);
    EXPECT_TRUE(SpecialOfferStartPackData::IsBought);
    RestoreService("sign-in");
  }
}

TEST_F(CloudSave, NumbersOutOfRangeInTheCloudsGameAreBroughtIntoRange) {
  AllSaveData snapshot = SaveController::CollectAllData();
  ASSERT_TRUE(snapshot.Stats && snapshot.General);
  snapshot.Stats->PVEMaxWavesNumber = std::numeric_limits<int>::max();
  snapshot.General->Crystals = std::numeric_limits<int>::max();
  snapshot.RatingPoints = std::numeric_limits<int>::min();
  Store(ToNrbf(snapshot, SaveController::kLibrary));
  SignInAtStart();
  EXPECT_EQ(PlayerData::Coins, kCloudCoins);
  EXPECT_EQ(PlayerData::Stats->PVEMaxWavesNumber, SavedRange::kMostWaves);
  EXPECT_EQ(PlayerData::Crystals, SavedRange::kMostAmount);
  EXPECT_EQ(PlayerData::Rank->Points, std::max(PlayerData::InitDataValues.Rating, 0)) << "As if none were stored";
}

// A save that the cloud never got, because the game was killed while uploading it or the cloud went out of reach after
// the read, is kept at the next start and sent; so is the game chosen over the cloud's in the settings.
TEST_F(CloudSave, TheNextStartKeepsWhatNeverReachedTheCloud) {
  for (const auto outage : {&HeadlessRun::HangService, &HeadlessRun::FailService}) {
    SCOPED_TRACE(outage == &HeadlessRun::HangService ? "killed while uploading" : "out of reach");
    SignInAtStart();
    log.lines.clear();
    const int coins = PlayerData::Coins + 10;
    (this->*outage)("saved-games");
    PlayerData::PlusCoins(10);
    Wait(0.2f);
    RestoreService("saved-games");
    Restart();
    Wait(kStartUpTime);
    ASSERT_TRUE(Authentification::Authenticated);
    EXPECT_EQ(PlayerData::Coins, coins);
    EXPECT_EQ(Logged("[Save_Controller_ApplyCloudData] The local data is newer"), 1);
    EXPECT_EQ(CoinsInCloud(), coins);
  }

  StartAsGuest();
  PlayerData::PlusCoins(77 - PlayerData::Coins);
  Wait(0.2f);
  SignInFromSettings();
  HangService("saved-games");
  Choose("current");
  RestoreService("saved-games");
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(PlayerData::Coins, 77);
}

// So is what a run plays while its start-up read never answers or fails: it goes on from the game that the device's
// files were in step with.
TEST_F(CloudSave, WhatIsPlayedWithoutTheStartsReadIsKept) {
  for (const auto outage : {&HeadlessRun::HangService, &HeadlessRun::FailService}) {
    SCOPED_TRACE(outage == &HeadlessRun::HangService ? "the read never answers" : "the read fails");
    SignInAtStart();
    const int coins = PlayerData::Coins + 10;
    (this->*outage)("saved-games");
    Restart();
    Wait(kStartUpTime);
    PlayerData::PlusCoins(10);
    Wait(0.2f);
    RestoreService("saved-games");
    log.lines.clear();
    Restart();
    Wait(kStartUpTime);
    EXPECT_EQ(PlayerData::Coins, coins);
    EXPECT_EQ(Logged("[Save_Controller_ApplyCloudData] The local data is newer"), 1);
    EXPECT_EQ(CoinsInCloud(), coins);
  }
}

// The start pays for a PVE match that never ended before it reads the cloud, whose game still holds the match: the
// payment stays, once.
TEST_F(CloudSave, AMatchCutShortIsPaidOnceAtTheNextStart) {
  SignInAtStart();
  const int points = PlayerData::FriendshipPoints + WaveController::EarnedFriendshipPoints(6);
  PlayerData::Stats->OnNewPVEWave(6);
  Wait(0.2f);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    Restart();
    Wait(kStartUpTime);
    EXPECT_EQ(PlayerData::FriendshipPoints, points);
  }
}

// Unsent progress gives way when the cloud holds another game than the one it followed, or a file of it is damaged;
// a device whose saves all reached the cloud takes the newer game of another.
TEST_F(CloudSave, TheCloudGameWinsOverUnsentProgressThatDidNotFollowIt) {
  enum class Device { InStep, Unsent, UnsentAndDamaged };
  for (const Device device : {Device::InStep, Device::Unsent, Device::UnsentAndDamaged}) {
    SCOPED_TRACE(static_cast<int>(device));
    SignInAtStart();
    const std::string first = options.game.dataDir;
    if (device != Device::InStep) HangService("saved-games");
    PlayerData::PlusCoins(10);
    Wait(0.2f);
    RestoreService("saved-games");
    int cloudCoins = PlayerData::Coins - 10;
    if (device == Device::UnsentAndDamaged) {
      WriteFileAtomically(DataPath() / "data/sz002", "not a record");
    } else {
      SignInAtStart();
      PlayerData::PlusCoins(5);
      Wait(0.2f);
      cloudCoins = PlayerData::Coins;
    }
    options.game.dataDir = first;
    log.lines.clear();
    Restart();
    Wait(kStartUpTime);
    EXPECT_EQ(PlayerData::Coins, cloudCoins);
    EXPECT_EQ(Logged("[Save_Controller_ApplyCloudData] Data Exists"), 1);
  }
}

// A start that takes another device's or another account's game leaves no mark of the device's own behind: what a
// later run plays without the cloud follows the game taken, and the other account's game never goes up to the first.
TEST_F(CloudSave, ATakenGameLeavesNoMarkOfTheOneItReplaced) {
  SignInAtStart();
  const std::string first = options.game.dataDir;
  SignInAtStart();
  PlayerData::PlusCoins(5);
  Wait(0.2f);
  options.game.dataDir = first;
  Restart();
  Wait(kStartUpTime);
  ASSERT_EQ(PlayerData::Coins, kCloudCoins + 5);
  FailService("saved-games");
  Restart();
  Wait(kStartUpTime);
  PlayerData::PlusCoins(10);
  Wait(0.2f);
  RestoreService("saved-games");
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(PlayerData::Coins, kCloudCoins + 15);

  const std::string account = options.game.platform.account;
  MakeAnotherAccountsGame(first);
  Restart();
  Wait(kStartUpTime);
  ASSERT_EQ(PlayerData::Coins, kOtherCoins);
  options.game.platform.account = account;
  log.lines.clear();
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(Logged("[Save_Controller_ApplyCloudData] Data Exists"), 1);
  EXPECT_EQ(PlayerData::Coins, kCloudCoins + 15);
}

// A record found damaged in a run without a read starts from its defaults, which are then saved whole: the next read
// brings back the cloud's whole game rather than send those defaults up.
TEST_F(CloudSave, ARecordFoundDamagedWithoutAReadNeverReplacesTheClouds) {
  SignInAtStart();
  PlayerData::Rank->AddPoints(650);
  Wait(0.2f);
  WriteFileAtomically(DataPath() / "data/r322", "not a record");
  FailService("saved-games");
  Restart();
  Wait(kStartUpTime);
  ASSERT_EQ(PlayerData::Rank->Points, 0);
  AskForUpload();
  RestoreService("saved-games");
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(PlayerData::Rank->Points, 650);
}

// A new player who signs in has no game on the device until the first match ends, only in the cloud: a game killed
// before that takes the cloud's at the next start.
TEST_F(CloudSave, ADeviceWithoutAGameOfItsOwnTakesTheClouds) {
  options.game.platform.account = "Newcomer";
  options.game.dataDir = "new_device";
  Restart();
  Wait(kStartUpTime);
  Tap("games_services");
  Wait(kStartUpTime);
  const std::string name = PlayerData::Name;
  ASSERT_FALSE(LocalSaveManager::Exists(LocalSaveManager::GeneralPath));
  log.lines.clear();
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(Logged("[Save_Controller_ApplyCloudData] Data Exists"), 1);
  EXPECT_EQ(PlayerData::Name, name);
}

// An upload can reach the cloud and the game be killed before the answer: what was saved after it is kept.
TEST_F(CloudSave, AnUploadThatLandedUnansweredStillCounts) {
  SignInAtStart();
  const int coins = PlayerData::Coins + 15;
  log.lines.clear();
  PlayerData::PlusCoins(10);
  for (int frame = 0; frame < 200 && Logged("[Save_Controller_OnSaveResponse_UpdateCommited]") == 0; ++frame) Frames(1);
  ASSERT_EQ(Logged("Data saved to cloud successfully!"), 0);
  PlayerData::PlusCoins(5);
  Frames(1);
  Restart();
  Wait(kStartUpTime);
  EXPECT_EQ(PlayerData::Coins, coins);
  EXPECT_EQ(CoinsInCloud(), coins);
}

// A damaged record that its owner rewrites whole from its defaults at load, in a start that asks for no upload, leaves
// no mark behind either.
TEST_F(CloudSave, ADamagedRecordRewrittenAtLoadLeavesNoMark) {
  SignInAtStart();
  PlayerData::Timings->NoAdsActive = true;
  PlayerData::Timings->Save(true);
  Wait(0.4f);
  HangService("saved-games");
  PlayerData::PlusCoins(10);
  Wait(0.2f);
  RestoreService("saved-games");
  Close();
  WriteFileAtomically(DataPath() / LocalSaveManager::TimingsPath, "not a record");
  HangService("saved-games");
  FailService("database");
  Open();
  Wait(kStartUpTime);
  Close();
  RestoreService("saved-games");
  Open();
  Wait(kStartUpTime + 0.3f);
  EXPECT_TRUE(PlayerData::Timings->NoAdsActive);
}

// The shop's offers file is read only when the shop first needs it; a damaged one still counts at the start's read, so
// that an upload never drops the cloud's offers.
TEST_F(CloudSave, ADamagedOffersFileCountsAtTheStartsRead) {
  SignInAtStart();
  Persistence::Save(OffersSaveData{.CurrentOfferId = 2, .OfferBought = true}, LocalSaveManager::OffersPath, true);
  Wait(0.4f);
  SignInAtStart();
  ASSERT_TRUE(SaveController::SaveData && SaveController::SaveData->Offers);
  HangService("saved-games");
  PlayerData::PlusCoins(10);
  Wait(0.2f);
  RestoreService("saved-games");
  WriteFileAtomically(DataPath() / LocalSaveManager::OffersPath, "not a record");
  Restart();
  Wait(kStartUpTime + 0.5f);
  SignInAtStart();
  ASSERT_TRUE(SaveController::SaveData && SaveController::SaveData->Offers);
  EXPECT_TRUE(SaveController::SaveData->Offers->OfferBought);
}

// A game killed while another account's game is being written to its files keeps no mark of its own account's game,
// which the next start of that account therefore takes whole. The kill comes as soon as the disk holds the other
// account's game: the preferences, which keep the marks, reach the disk in the same step as its records.
TEST_F(CloudSave, AKillWhileAnotherAccountsGameIsAppliedLeavesNoMark) {
  SignInAtStart();
  const std::string first = options.game.dataDir;
  HangService("saved-games");
  PlayerData::PlusCoins(10);
  Wait(0.2f);
  RestoreService("saved-games");
  const std::string account = options.game.platform.account;
  MakeAnotherAccountsGame(first);
  Restart();
  std::string preferencesAtTheKill;
  PlayerData::OnDataLoaded.Connect(*SaveController::Instance, [&] {
    if (PlayerData::Coins != kOtherCoins || !preferencesAtTheKill.empty()) return;
    LocalSaveManager::OnceWritten([&] {
      if (preferencesAtTheKill.empty()) preferencesAtTheKill = ReadFile(DataPath() / "preferences.json");
    });
  });
  Wait(kStartUpTime);
  ASSERT_FALSE(preferencesAtTheKill.empty());
  Close();
  WriteFileAtomically(DataPath() / "preferences.json", preferencesAtTheKill);

  options.game.platform.account = account;
  Restart();
  Wait(kStartUpTime);
  EXPECT_NE(PlayerData::Coins, kOtherCoins);
  Wait(0.3f);
  EXPECT_EQ(CoinsInCloud(), kCloudCoins);
}

}  // namespace
