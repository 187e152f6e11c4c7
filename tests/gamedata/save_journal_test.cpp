#include "gamedata/save/save_journal.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "core/data_folder.h"
#include "core/files.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/save/encryption_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/timings_data.h"
#include "harness/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Optional;

constexpr std::string_view kCounter = "chest_legendary_opened";

// One change that touches three records and a counter of the preferences, each of which carries the change's number.
void SaveChange(int number) {
  LocalSaveManager::EncodeAndSaveObject(GeneralData{.Coins = number}, LocalSaveManager::GeneralPath);
  LocalSaveManager::EncodeAndSaveObject(StatsData{.PVPWon = number}, LocalSaveManager::StatsPath);
  LocalSaveManager::EncodeAndSaveObject(TimingsData{.PVEGamesAvailable = number}, LocalSaveManager::TimingsPath);
  Preferences::SetInt(std::string(kCounter), number);
}

class SaveJournalTest : public testing::Test {
 protected:
  SaveJournalTest() {
    EncryptionData().Init();
    StartPreferences();
  }
  ~SaveJournalTest() override { ResetEachRun::ResetAll(); }

  // As the game keeps them: written with the records of the step.
  void StartPreferences() {
    preferences.reset();
    preferences.emplace(folder.Path() / LocalSaveManager::PreferencesPath,
                        [](std::string content) { LocalSaveManager::WritePreferences(std::move(content)); });
  }

  void Step(int number) {
    LocalSaveManager::BeginStep();
    SaveChange(number);
    LocalSaveManager::CommitStep();
  }

  // What a start finds, as the numbers of the three records and the counter.
  std::array<int, 4> NumbersOnTheDisk() {
    ResetEachRun::ResetAll();  // A new run, which finishes an interrupted step before it reads the preferences.
    EncryptionData().Init();
    LocalSaveManager::FinishInterruptedStep();
    StartPreferences();
    return {LocalSaveManager::LoadObject<GeneralData>(LocalSaveManager::GeneralPath).value_or(GeneralData()).Coins,
            LocalSaveManager::LoadObject<StatsData>(LocalSaveManager::StatsPath).value_or(StatsData()).PVPWon,
            LocalSaveManager::LoadObject<TimingsData>(LocalSaveManager::TimingsPath)
                .value_or(TimingsData())
                .PVEGamesAvailable,
            Preferences::GetInt(std::string(kCounter))};
  }

  TemporaryFolder temporary;
  DataFolder folder{temporary.Path()};
  fs::path journal = folder.Path() / LocalSaveManager::JournalPath;
  std::optional<Preferences> preferences;
  LogCapture log;
};

TEST_F(SaveJournalTest, AStopAfterAnyWriteOfAStepLeavesAllOfItOrNone) {
  Step(1);
  for (int writes = 1;; ++writes) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileWrites::StopAfter(writes);
      Step(2);
      std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const std::array<int, 4> found = NumbersOnTheDisk();
    EXPECT_TRUE((found == std::array{1, 1, 1, 1} || found == std::array{2, 2, 2, 2}))
        << "stopped after write " << writes << ": " << fmt::format("{}", fmt::join(found, ", "));
    EXPECT_FALSE(fs::exists(journal)) << "after write " << writes;
    if (WEXITSTATUS(status) == 0) {
      // The journal, the three records and the preferences: a stop came after each of them.
      EXPECT_EQ(writes, 6);
      break;
    }
    ASSERT_EQ(WEXITSTATUS(status), FileWrites::kStoppedStatus);
    Step(1);
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveJournalTest, AJournalCutShortOrChangedIsDroppedAndOnlyRecordsArePutInPlace) {
  Step(1);
  const SaveJournal::Files files = {{std::string(LocalSaveManager::StatsPath), "whatever"}};
  const std::string whole = SaveJournal::Encode(files);
  EXPECT_THAT(SaveJournal::Decode(whole), Optional(files));
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(SaveJournal::Decode(whole.substr(0, length))) << length;
  }
  std::string changed = whole;
  changed[changed.find("whatever")] = 'W';
  EXPECT_FALSE(SaveJournal::Decode(changed));

  for (const std::string& damaged : {whole.substr(0, whole.size() - 3), changed}) {
    WriteFileAtomically(journal, damaged);
    EXPECT_EQ(NumbersOnTheDisk(), (std::array{1, 1, 1, 1}));
    EXPECT_FALSE(fs::exists(journal));
  }

  // A whole journal that names a file outside the records writes nothing there.
  SaveJournal::Write(journal, {{"../outside", "x"}, {"data/journal", "x"}});
  EXPECT_EQ(NumbersOnTheDisk(), (std::array{1, 1, 1, 1}));
  EXPECT_FALSE(fs::exists(temporary.Path() / "outside"));
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(SaveJournalTest, WhatWaitsForTheDiskRunsOnlyOnceTheJournalIsWritten) {
  Step(1);
  int letGo = 0;
  fs::create_directories(journal);  // The journal cannot be written.
  LocalSaveManager::BeginStep();
  SaveChange(2);
  LocalSaveManager::OnceWritten([&] { ++letGo; });
  EXPECT_FALSE(LocalSaveManager::CommitStep());
  EXPECT_EQ(letGo, 0);
  EXPECT_EQ(LocalSaveManager::LoadObject<StatsData>(LocalSaveManager::StatsPath)->PVPWon, 2);  // This run sees it.

  fs::remove(journal);
  LocalSaveManager::BeginStep();
  EXPECT_TRUE(LocalSaveManager::CommitStep());  // The next step takes what waited.
  EXPECT_EQ(letGo, 1);
  EXPECT_EQ(NumbersOnTheDisk(), (std::array{2, 2, 2, 2}));

  int atOnce = 0;
  LocalSaveManager::OnceWritten([&] { ++atOnce; });  // Outside a step with nothing waiting.
  EXPECT_EQ(atOnce, 1);
}

TEST_F(SaveJournalTest, ARecordThatCannotBePutInPlaceWaitsInTheJournalForTheNextStart) {
  Step(1);
  const fs::path general = folder.Path() / LocalSaveManager::GeneralPath;
  fs::remove(general);
  fs::create_directories(general / "in the way");
  int letGo = 0;
  LocalSaveManager::BeginStep();
  SaveChange(2);
  LocalSaveManager::OnceWritten([&] { ++letGo; });
  EXPECT_TRUE(LocalSaveManager::CommitStep());
  EXPECT_EQ(letGo, 1);  // The journal holds the step, which the next start finishes.
  EXPECT_TRUE(fs::exists(journal));
  EXPECT_EQ(LocalSaveManager::LoadObject<GeneralData>(LocalSaveManager::GeneralPath)->Coins, 2);

  fs::remove_all(general);
  EXPECT_EQ(NumbersOnTheDisk(), (std::array{2, 2, 2, 2}));
  EXPECT_FALSE(fs::exists(journal));
}

}  // namespace
