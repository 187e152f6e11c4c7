/*
 * Checks that text nested 100,000 levels deep counts as damaged input and doesn't bring the game
 * down. The fixture gives a player known progress, saves it and closes the game. The test keeps a
 * copy of that state and, for each reader, restores it, spoils one input, opens the game again and
 * looks at the log and the progress. The game must be closed whenever the files are swapped.
 */
#include "core/files.h"
#include "core/log.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/save/encryption_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/save/string_extensions.h"
#include "harness/scene_search.h"
#include "platform/local/storage/sqlite.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kTooDeep = 100'000;
constexpr int kCoins = 4321;
constexpr int kPvpWins = 7;

// `inner` inside that many of `open` and `close`.
std::string Nested(std::string_view open, std::string_view inner, std::string_view close) {
  // With "[" and "]" this gives 100,000 opening and as many closing brackets, so the text is well
  // formed and only its depth is at fault.
  std::string text;
  for (int i = 0; i < kTooDeep; ++i) text += open;
  text += inner;
  for (int i = 0; i < kTooDeep; ++i) text += close;
  return text;
}

// A player past the tutorials, with progress in several records.
class DeeplyNestedText : public GameTest {
 protected:
  DeeplyNestedText() : GameTest("veteran") {
    // PlusCoins adds to what the player has, so the difference brings the total to exactly 4321.
    PlayerData::PlusCoins(kCoins - PlayerData::Coins);
    PlayerData::Stats->PVPWon = kPvpWins;
    PlayerData::Frequencies->PVERandomPacksCount = 3;
    PlayerData::Save();
    Frames(2);
    Close();
  }

  std::filesystem::path Folder() const { return DataPath(); }
  // Beside the data folder, where the game keeps it unless told otherwise.
  std::filesystem::path BackendFile() const { return DataPath().parent_path() / "mergehold-backend.sqlite"; }
};

TEST_F(DeeplyNestedText, IsADamagedInputForEveryReaderAndTheGameStartsWithTheRestOfItsProgress) {
  // Members after the deep one make the parser move it as the object grows, which is where a stack would overflow.
  const auto withDeep = [](std::string_view member, const std::string& deep) {
    // Doubled braces are fmt's way to write one, so the result is a plain JSON object with the
    // deep value first.
    return fmt::format(R"({{"{}": {}, "b": 0, "c": 0, "d": 0, "e": 0}})", member, deep);
  };
  const std::string deepArray = Nested("[", "", "]");
  const std::string deepObject = Nested(R"({"a":)", "1", "}");
  // `damage` spoils one input of the closed game, and `logged` is a part of the error that the
  // next start must report.
  struct Reader {
    std::string_view name;
    std::function<void()> damage;
    std::string_view logged;
  };
  const Reader readers[] = {
      {"a save record",
       [&] {
         EncryptionData().Init();  // Closing the game took the key away.
         // Encrypted as a real save is, so that the reader gets as far as the nesting and doesn't
         // fail on the encryption.
         WriteFileAtomically(Folder() / LocalSaveManager::FrequenciesPath,
                             StringExtensions::Encrypt(withDeep("PVPFreeChestCount", deepArray)));
       },
       "Loading of object FrequenciesData"},
      {"the preferences", [&] { WriteFileAtomically(Folder() / "preferences.json", withDeep("integers", deepObject)); },
       "preferences.json"},
      {"the notifications",
       [&] { WriteFileAtomically(Folder() / "notifications.json", withDeep("entries", deepArray)); },
       "notifications.json"},
      {"the remote configuration",
       [&] {
         options.game.platform.remoteConfigFile = Folder().parent_path() / "remote_config.json";
         WriteFileAtomically(options.game.platform.remoteConfigFile, withDeep("Bundle_Version", deepObject));
       },
       "remote_config.json"},
      {"a path in the backend file",
       [&] {
         std::string path = "events_templates/cup_rush/";
         // Here the file itself stays readable, and a single stored path has 100,000 steps too
         // many.
         for (int i = 0; i < kTooDeep; ++i) path += "x/";
         Sqlite(BackendFile()).Run("INSERT INTO leaves VALUES (?, '', '', 'x', 1)", {path});
       },
       "too deep"},
  };

  namespace fs = std::filesystem;
  const fs::path intact = Folder().parent_path() / "intact";
  fs::create_directories(intact);
  // The backend file lies outside the data folder, so it needs a copy of its own.
  fs::copy(Folder(), intact / "data", fs::copy_options::recursive);
  fs::copy(BackendFile(), intact / "backend");
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    // Emptied first, since a plain copy fails on files that exist, and a file that the last
    // reader's damage created would otherwise stay.
    fs::remove_all(Folder());
    fs::copy(intact / "data", Folder(), fs::copy_options::recursive);
    fs::copy(intact / "backend", BackendFile(), fs::copy_options::overwrite_existing);
    reader.damage();
    // Must exist before Open, as the errors are logged while the game starts.
    const LogCapture log;
    Open();
    // Without its preferences a device has forgotten how the player signed in, and asks again.
    const auto started = [] { return FindVisible("fight_page") || FindVisible("play_as_guest"); };
    EXPECT_TRUE(WaitUntil(started, 5)) << "the game starts";
    EXPECT_THAT(log.errors, Contains(HasSubstr(reader.logged)));
    // The damage may cost only the record it hit: coins and wins are kept elsewhere and must come
    // back whole.
    EXPECT_EQ(PlayerData::Coins, kCoins);
    EXPECT_EQ(PlayerData::Stats->PVPWon, kPvpWins);
    Close();
    // The option outlives the closed game, so without this the next readers would start with the
    // damaged configuration too.
    options.game.platform.remoteConfigFile.clear();
  }
}

}  // namespace
