/*
 * Saves and loads records in a temporary folder and looks at the files from outside: with openssl,
 * after killing a process in the middle of a save, under a file size limit, and after damage.
 * Saving reports failure through the log and not to the caller, so the tests read the captured log
 * beside the file. The key is static and some tests overwrite it, so the fixture installs one
 * before each test.
 */
#include "gamedata/save/local_save_manager.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "core/data_folder.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "gamedata/save/encryption_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/string_extensions.h"
#include "harness/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// Used for records of other types too, as the path does not fix what is stored. The shell command
// below spells the same file as data/sz002.
constexpr std::string_view kPath = LocalSaveManager::StatsPath;

class LocalSaveTest : public testing::Test {
 protected:
  LocalSaveTest() { EncryptionData().Init(); }
  ~LocalSaveTest() override { ResetEachRun::ResetAll(); }

  // Runs a shell command in which $AES stands for openssl's cipher under the installed key, and gives its output.
  std::string Shell(std::string_view command) const {
    // Goes through unsigned char, as a plain char above 0x7f could be negative and would not print
    // as two hex digits.
    const auto hex = [](const std::string& bytes) {
      return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
    };
    // The cipher's name follows the key's length: 32 bytes give aes-256, 24 give aes-192 and 16
    // give aes-128. The command runs inside the data folder, so its paths are relative to that.
    const std::string line =
        fmt::format("cd '{}'; AES='openssl enc -aes-{}-cbc -K {} -iv {}'; ({}) > output", folder.Path().string(),
                    EncryptionData::Key.size() * 8, hex(EncryptionData::Key), hex(EncryptionData::IV), command);
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return ReadFile(folder.Path() / "output");
  }

  // The order matters: folder is built from temporary, and file from folder. Destruction runs the
  // other way, so the folder on disk goes last.
  TemporaryFolder temporary;
  DataFolder folder{temporary.Path()};
  std::filesystem::path file = folder.Path() / kPath;
  LogCapture log;
};

TEST_F(LocalSaveTest, OpensslReadsOurFilesAndWeReadItsUnderEveryKeySize) {
  const std::string suppliedKey = EncryptionData::Key;
  ASSERT_EQ(suppliedKey.size(), 32u);
  for (const int keySize : {32, 24, 16}) {
    // Saving, loading and Shell all take the key from here, so one assignment switches both sides
    // to the new size.
    EncryptionData::Key = suppliedKey.substr(0, keySize);
    const StatsData stats{.PVPWon = keySize, .PVEMatchBonusActive = true};
    LocalSaveManager::EncodeAndSaveObject(stats, kPath);
    EXPECT_THAT(ReadFile(file), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(Shell("base64 -d data/sz002 | $AES -d"), ToJson(stats));

    // With a byte-order mark, wrapped lines, an unknown member, and lengths that end in each kind of Base64 padding.
    for (const std::size_t length : {100, 116, 132}) {
      const std::string name = "Ёж" + std::string(length, 'z');
      // The text is 35 bytes longer than length: 135, 151 and 167 bytes, which the cipher pads to
      // 144, 160 and 176. Divided by three these leave 0, 1 and 2, so the Base64 ends in no, two
      // and one equals signs.
      WriteFileAtomically(folder.Path() / "text", "\xEF\xBB\xBF{\"Pet\": 1, \"PlayerName\": \"" + name + "\"}");
      Shell("$AES < text | base64 > data/g001");
      const auto general = LocalSaveManager::LoadObject<GeneralData>(LocalSaveManager::GeneralPath);
      ASSERT_TRUE(general);
      EXPECT_EQ(general->PlayerName, name);
      // The text has no Coins, so the member keeps its default.
      EXPECT_EQ(general->Coins, -1);
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LocalSaveTest, AProcessKilledWhileSavingLeavesTheOldContentOrTheNew) {
  // The long name makes a save take long enough to be interrupted. Coins of 1 and 2 have one digit
  // each, so both files are the same size.
  const auto recordOf = [](int coins) { return GeneralData{.PlayerName = std::string(200000, 'n'), .Coins = coins}; };
  const std::array records = {recordOf(1), recordOf(2)};
  std::set<std::string> wholeContents;
  for (const GeneralData& record : records) {
    LocalSaveManager::EncodeAndSaveObject(record, kPath);
    // The key and IV stay the same, so a record gives the same bytes at each save and whole files
    // can be compared.
    wholeContents.insert(ReadFile(file));
  }

  // Most of a save is spent before its file is opened, so the kill is aimed: it comes at a random moment shortly after
  // the folder is seen to change.
  const auto isBeingWritten = [&] {
    // At rest the folder holds this one file at its full size. Both records share that size, so
    // either may be compared with it.
    return std::distance(std::filesystem::directory_iterator(file.parent_path()), {}) != 1 ||
           std::filesystem::file_size(file) != wholeContents.begin()->size();
  };
  Random random(1);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Ends the child, whose loop has no exit, even if the parent stops before it can kill it.
      alarm(10);
      for (std::size_t i = round;; ++i) LocalSaveManager::EncodeAndSaveObject(records[i % 2], kPath);
    }
    // The number of looks is bounded, so a change that is never seen cannot hang the test.
    for (int look = 0; look < 20000 && !isBeingWritten(); ++look) {
    }
    // In every third round the kill comes at once; in the others it comes up to 400 microseconds
    // later.
    if (round % 3 != 0) usleep(random.Range(0, 400));
    kill(child, SIGKILL);
    // Waits until the child is gone, so that nothing can write while the file is read.
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(wholeContents.contains(ReadFile(file))) << "round " << round;

    // Whatever the killed process left behind does not stand in the way of the next save.
    LocalSaveManager::EncodeAndSaveObject(records[0], kPath);
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LocalSaveTest, AFailedWriteIsLoggedAndLeavesTheOldContent) {
  LocalSaveManager::EncodeAndSaveObject(StatsData{.PVPWon = 7}, kPath);
  const std::string before = ReadFile(file);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Just the soft limit is lowered. An ordinary process could not raise the hard one again.
  const rlimit fullDisk{.rlim_cur = 40, .rlim_max = usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error that
  // can be logged.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  LocalSaveManager::EncodeAndSaveObject(StatsData{.PVPWon = 8}, kPath);
  // Lifted before anything is checked, as the limit holds for other files the process writes too.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EncryptionData::Key.clear();
  LocalSaveManager::EncodeAndSaveObject(StatsData{.PVPWon = 9}, kPath);

  EXPECT_THAT(log.errors,
              ElementsAre(StartsWith("Saving is not completed: "), "Saving is not completed: Key is empty"));
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(LocalSaveTest, EachDamagedContentIsKeptOnceAndAMissingFileIsNoError) {
  EXPECT_FALSE(LocalSaveManager::LoadObject<StatsData>(kPath));
  EXPECT_THAT(log.lines, IsEmpty());

  // The repeated content must not make a second copy, so three damaged files leave two. The save
  // in each round puts a good file in place, which must not touch the copies.
  for (const char* content : {"first", "first", "second"}) {
    WriteFileAtomically(file, content);
    EXPECT_FALSE(LocalSaveManager::LoadObject<StatsData>(kPath));
    LocalSaveManager::EncodeAndSaveObject(StatsData(), kPath);
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "first");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "second");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-3"));
}

TEST_F(LocalSaveTest, AKeyFileOfTheWrongLengthIsRefusedByName) {
  const std::filesystem::path right = folder.Path() / "right", wrong = folder.Path() / "wrong";
  WriteFileAtomically(right, "0123456789abcdef");
  // The line break an editor may add makes 17 bytes. It counts as part of the key and is not
  // trimmed.
  WriteFileAtomically(wrong, "0123456789abcdef\n");
  const auto refusal = ThrowsMessage<std::invalid_argument>(HasSubstr(wrong.string()));
  // The wrong file is tried in both places, and the message must name that file and not its valid
  // neighbour.
  EXPECT_THAT([&] { EncryptionData(wrong, right).Init(); }, refusal);
  EXPECT_THAT([&] { EncryptionData(right, wrong).Init(); }, refusal);
}

}  // namespace
