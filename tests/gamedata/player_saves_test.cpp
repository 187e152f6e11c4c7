/*
 * Checks that progress reaches the disk and comes back: through restarts, damaged or out-of-range
 * files, long absences, interrupted matches and cloud snapshots. A test usually changes the
 * player, closes or restarts the game, and compares the records by their JSON. Five records make
 * up the compared state: general, statistics, timings, frequencies and rank, each in an encrypted
 * file of its own. Files are replaced either while the game is closed or just before a restart,
 * because they are read again at a start.
 */
#include <sstream>

#include "core/files.h"
#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/stats_data.h"
#include "gamedata/save/string_extensions.h"
#include "gamedata/save/timings_data.h"
#include "progression/rank/player_rank.h"
#include "progression/rank/rank_data.h"
#include "support/player_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PlayerSavesTest : public PlayerTest {
 protected:
  void RestartWithGeneral(const GeneralData& general) { RestartWith(general, LocalSaveManager::GeneralPath); }

  // Something other than the default in each of the five records.
  void MakeProgress() {
    // Letters outside ASCII show that the name survives encoding, encryption and parsing.
    PlayerData::SetName("Ёжик 鬼", true);
    PlayerData::PlusCoins(1234);
    PlayerData::GotFirstFriendlyChest();
    PlayerData::AllCards[17]->AddCardPoints(9, true);
    PlayerData::AllCards[17]->OnDropped();
    PlayerData::AllHeroes[3]->AddHeroPoints(2, true);
    // Swaps act on the current deck, so the deck has to be chosen before them.
    PlayerData::SetDeckId(2);
    PlayerData::SwapCards(PlayerData::AllCards[1], PlayerData::AllCards[17]);
    PlayerData::SwapHeroes(PlayerData::AllHeroes[0], PlayerData::AllHeroes[3]);
    PlayerData::Stats->PVPWon = PlayerData::Stats->PVPPlayed = 6;
    PlayerData::Timings->OnPVEGameStarted();
    PlayerData::Frequencies->PVERandomPacksCount = 2;
    PlayerData::Rank->AddPoints(900);
    // Leaves 750 points with a maximum of 900, so that the two fields of the rank record differ
    // and cannot be mixed up unnoticed.
    PlayerData::Rank->AddPoints(-150);
    // Saving waits for a frame. Without this, tests that read the files right after this function
    // would not find the progress there.
    Frames();
  }

  // Each record as JSON, by its path.
  static std::map<std::string_view, std::string> State() {
    // The snapshot is a copy, so clearing the date below does not touch the player.
    GeneralData general = PlayerData::GetSaveSnapshot();
    general.LastAttendanceDate.reset();  // Every start renews it.
    return {{LocalSaveManager::GeneralPath, ToJson(general)},
            {LocalSaveManager::StatsPath, ToJson(PlayerData::Stats->GetSaveSnapshot())},
            {LocalSaveManager::TimingsPath, ToJson(PlayerData::Timings->GetSaveSnapshot())},
            {LocalSaveManager::FrequenciesPath, ToJson(PlayerData::Frequencies->GetSaveSnapshot())},
            {LocalSaveManager::RankPath, ToJson(PlayerData::Rank->GetSaveSnapshot())}};
  }
};

// Wraps a snapshot for AllSaveData, which holds its records by shared pointer so that one can be
// left out.
template <class Record>
std::shared_ptr<Record> Shared(Record record) {
  return std::make_shared<Record>(std::move(record));
}

TEST_F(PlayerSavesTest, ProgressSurvivesARestartAndTheDecksShareTheLoadedRecords) {
  MakeProgress();
  const auto before = State();
  Restart();
  EXPECT_EQ(State(), before);
  // Compares pointers and not values: a deck with its own copy of the card would miss later
  // changes to the collection.
  EXPECT_EQ(PlayerData::CurrentDeck().Cards[1], PlayerData::AllCards[17]);
  EXPECT_EQ(PlayerData::CurrentDeck().Hero, PlayerData::AllHeroes[3]);
  EXPECT_EQ(PlayerData::Rank->PublicLevel(), 3);
}

// Players' files outlive every build, so a renamed field or file would lose their progress.
TEST_F(PlayerSavesTest, TheFilesKeepTheirNamesAndFields) {
  // The paths are written out instead of taken from LocalSaveManager, so that changing a constant
  // there fails here too. Fields are listed in the order in which they first appear in the file,
  // so a changed order fails as well.
  const std::pair<const char*, const char*> formats[] = {
      {"data/g001",
       "PlayerName Coins Crystals FriendshipPoints FirstMatchWinDate RateAppShownSinceLastWin HasShownRateAppWindow "
       "HasGotWelcomeGift HasGotFirstFriendlyChest HasDonated HasGotShareReward TotalCriticalDamage Heroes Level "
       "Points "
       "Unlocked Type DropCooldown Cards DeckId Decks HeroId CardIds LastAttendanceDate PaidGifts PaidGlobalGifts "
       "PaidEventPrizes GrantedPurchases"},
      {"data/sz002",
       "PVPPlayed PVPWon PVPLost PVEPlayed WinStreak PVEMaxWavesNumber PVEWavesCompleted RogueLikeMaxTime "
       "PVPMatchBonusActive PVEMatchBonusActive RogueLikeMatchBonusActive"},
      {"data/t402",
       "LastSpecialPromoEnableDate LastPVEGameDate LastRLGameDate X2GoldActivation IsSpecialPromoBought HasVIPBonus "
       "HasVIPSoloBonus PVEGamesAvailable RogueLikeGamesAvailable FirstFriendshipAdDate FriendshipAdsAvailable NoAds"},
      {"data/f107", "PVPFreeChestCount PVPRandomPacksCount PVEFreeChestCount PVERandomPacksCount"},
      {"data/r322", "PlayerPoints PlayerMaxEarnedPoints"}};
  PlayerData::Save();
  for (const auto& [path, expected] : formats) {
    std::istringstream json(StringExtensions::Decrypt(ReadFile(DataPath() / path)));
    std::vector<std::string> fields;
    // Splits the JSON at white space and keeps the words that end a key. From "Coins": the first
    // character and the last two are cut, which leaves Coins. This relies on white space after the
    // colon.
    for (std::string word; json >> word;) {
      if (!word.ends_with("\":")) continue;
      const std::string field = word.substr(1, word.size() - 3);
      // Keys such as Level come back for each card and hero but are listed once.
      if (std::ranges::count(fields, field) == 0) fields.push_back(field);
    }
    EXPECT_EQ(fmt::to_string(fmt::join(fields, " ")), expected);
  }
}

TEST_F(PlayerSavesTest, AllTheChangesOfAFrameCostOneSave) {
  const LogCapture log;
  const auto saves = [&] { return std::ranges::count(log.lines, "[Player_Data_Save]"); };
  for (int i = 0; i < 3; ++i) PlayerData::PlusCrystals(1);
  // The changes are only marked until a frame runs, and the second frame finds nothing left to
  // save.
  EXPECT_EQ(saves(), 0);
  Frames(2);
  EXPECT_EQ(saves(), 1);
  // Adding zero is no change, so it must not cause a save.
  PlayerData::PlusFriendshipPoints(0);
  Frames();
  EXPECT_EQ(saves(), 1);
}

TEST_F(PlayerSavesTest, ADamagedFileCostsOneErrorLineAndOnlyItsOwnRecord) {
  MakeProgress();
  const auto intact = State();
  const std::pair<std::string_view, std::string> files[] = {{LocalSaveManager::GeneralPath, "GeneralData"},
                                                            {LocalSaveManager::StatsPath, "StatsData"},
                                                            {LocalSaveManager::TimingsPath, "TimingsData"},
                                                            {LocalSaveManager::FrequenciesPath, "FrequenciesData"},
                                                            {LocalSaveManager::RankPath, "RankData"}};
  // Decrypts and parses well, but holds one field of the wrong type for each of the five records.
  // The same text can therefore damage whichever file it is written to.
  const std::string wronglyTyped = StringExtensions::Encrypt(
      R"({"Cards": 7, "PVPWon": "six", "NoAds": 1, "PVEFreeChestCount": [], "PlayerPoints": true})");
  std::map<std::string_view, std::string> wholeContents;
  for (const auto& [path, type] : files) wholeContents[path] = ReadFile(DataPath() / path);

  for (const auto& [path, type] : files) {
    const std::string& whole = wholeContents[path];
    int copies = 0;
    // In turn: an empty file, one cut short, bytes that are no text, and wrong types. The third
    // needs its length given, because its first byte is zero and would otherwise end the string.
    for (const std::string& damaged : {std::string(), whole.substr(0, 64), std::string("\0\xff?!", 4), wronglyTyped}) {
      // The trace also advances the count, which line up with the number in the name of the kept
      // copy, 1 to 4 for each path.
      SCOPED_TRACE(fmt::format("{}, damage {}", type, ++copies));
      // The game has to be closed first, so that it does not write over the files prepared here.
      Close();
      // The previous round saved defaults in place of a damaged record, so the five files are put
      // back before one of them is damaged.
      for (const auto& [each, content] : wholeContents) WriteFileAtomically(DataPath() / each, content);
      WriteFileAtomically(DataPath() / path, damaged);
      const LogCapture log;
      Open();
      EXPECT_THAT(log.errors, ElementsAre(StartsWith("Loading of object " + type + " is not completed: ")));
      // The damaged record has to differ from before and the others must not. This works because
      // MakeProgress() moved each record away from its defaults.
      for (const auto& [each, json] : State()) EXPECT_EQ(json == intact.at(each), each != path) << each;
      PlayerData::Save();
      // The unreadable content is kept byte for byte beside the new file, and a later copy does
      // not replace an earlier one.
      EXPECT_EQ(ReadFile(DataPath() / fmt::format("{}.damaged-{}", path, copies)), damaged);
    }
  }
}

TEST_F(PlayerSavesTest, TheRunThatFindsAFileDamagedWritesItAgainFromWhatTookItsPlace) {
  using Files = LocalSaveManager;
  const std::string damage = "not a record";
  // All but the offers' file, which a guest's start does not read.
  for (const std::string_view path :
       {Files::VipPassPath, Files::StatsPath, Files::TimingsPath, Files::RankPath, Files::FrequenciesPath,
        Files::QuestsPath, Files::GeneralPath, Files::OfferStartPackPath, Files::PromoStartPackPath,
        Files::DailyRewardsPath, Files::ShopPath, Files::PurchasesPath, Files::CraftingPath, Files::SeasonPassPath,
        Files::EqualityPath, Files::SkillsPath}) {
    SCOPED_TRACE(path);
    Close();
    WriteFileAtomically(DataPath() / path, damage);
    {
      // This capture ends with its block, so the error of the first start is not counted against
      // the second.
      const LogCapture log;
      Open();
      // Gives the run that found the damage time to write the file again.
      Frames(2);
      EXPECT_THAT(log.errors, ElementsAre(StartsWith("Loading of object ")));
    }
    Close();
    const LogCapture log;
    Open();
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "the next start finds nothing wrong";
    EXPECT_EQ(ReadFile(DataPath() / fmt::format("{}.damaged-1", path)), damage);
  }
}

TEST_F(PlayerSavesTest, ValuesOutOfRangeAreClamped) {
  const auto put = [&](std::string_view path, std::string_view json) {
    WriteFileAtomically(DataPath() / path, StringExtensions::Encrypt(json));
  };
  // Covers a negative amount, one too large for an int, a deck that does not exist, null instead
  // of a list, an impossible date, and a card above the highest level.
  put(LocalSaveManager::GeneralPath, R"({"Coins": -5, "Crystals": 99999999999, "DeckId": 3, "Heroes": null,
      "LastAttendanceDate": "31/31/2027", "Cards": [{"Level": 20, "DropCooldown": 9}]})");
  put(LocalSaveManager::StatsPath, R"({"PVPWon": 5, "PVPPlayed": -2, "WinStreak": -1})");
  put(LocalSaveManager::TimingsPath, R"({"LastPVEGameDate": "01/15/2027 12:00:00", "PVEGamesAvailable": -4,
      "LastRLGameDate": "01/15/2027 12:00:00", "RogueLikeGamesAvailable": 999,
      "FirstFriendshipAdDate": "01/15/2027 00:00:00", "FriendshipAdsAvailable": 999})");
  const LogCapture log;
  Restart();

  // A value out of range is corrected quietly and does not make the file count as damaged.
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_EQ(PlayerData::Coins, 0);
  EXPECT_EQ(PlayerData::Crystals, SavedRange::kMostAmount);
  EXPECT_EQ(PlayerData::CurrentDeckId(), 0);
  // The unreadable date counts as no date, and not as a long absence that would earn the bonus.
  EXPECT_FALSE(PlayerData::GiveAttendanceBonus);
  EXPECT_EQ(PlayerData::AllCards[0]->Level, 14);
  EXPECT_EQ(PlayerData::AllCards[0]->DropCooldown, 2);
  // Five wins in -2 matches still have to give a rate of at most 100 percent.
  EXPECT_EQ(PlayerData::Stats->TotalWinRatePercent(), 100);
  EXPECT_EQ(PlayerData::Stats->WinStreak, 0);
  EXPECT_EQ(PlayerData::Timings->PVEGamesAvailable, 0);
  EXPECT_EQ(PlayerData::Timings->RogueLikeGamesAvailable, Values().RogueLikeDefaultGamesCount);
  EXPECT_EQ(PlayerData::Timings->FriendshipAdsAvailable, Values().FriendshipPointsAdsPerDay);
}

TEST_F(PlayerSavesTest, EntriesFindTheirRecordByTypeOrElseByPlace) {
  GeneralData general;
  // The first entry names the type of card 40 and goes there instead of to place 0. The second
  // names an unknown type and is dropped, without falling back to place 1. The third has no type
  // and goes to place 2. The fourth goes to place 3, where its negative numbers leave the card as
  // it was.
  general.Cards = {{.Level = 9, .Points = 4, .Unlocked = true, .Type = PlayerData::GetSaveSnapshot().Cards[40].Type},
                   {.Level = 13, .Points = 13, .Type = "NO_SUCH_CARD"},
                   {.Level = 11, .Points = 5, .Unlocked = true},
                   {.Level = -1, .Points = -1, .Unlocked = true}};
  // Two entries more than there are heroes, which must not be written past the end of the list.
  general.Heroes.assign(PlayerData::AllHeroes.size() + 2, {.Level = 12, .Unlocked = true});
  RestartWithGeneral(general);

  const auto levelAndPoints = [](int place) {
    const CardData& card = *PlayerData::AllCards[place];
    // A card still at its own starting level is reported as 0, because that level need not be the
    // same for all cards.
    return std::pair(card.Level == card.startLevel() ? 0 : card.Level, card.Points);
  };
  EXPECT_EQ(levelAndPoints(40), std::pair(9, 4));
  EXPECT_EQ(levelAndPoints(2), std::pair(11, 5));
  for (const int untouched : {0, 1, 3}) EXPECT_EQ(levelAndPoints(untouched), std::pair(0, 1)) << untouched;
  EXPECT_EQ(PlayerData::AllHeroes.back()->Level, 12);
}

TEST_F(PlayerSavesTest, ABrokenDeckBecomesTheFirstOneOfTheLoadedCollection) {
  // The first set has hero ids outside the list and lacks a third deck. The second has four cards
  // instead of five, a card id that is too high, and a negative one.
  const std::vector<GeneralData::Deck> broken[] = {{{-1, {5, 6, 7, 8, 9}}, {10, {5, 6, 7, 8, 9}}},
                                                   {{1, {5, 6, 7, 8}}, {1, {5, 6, 7, 8, 60}}, {1, {-1, 6, 7, 8, 9}}}};
  for (const auto& decks : broken) {
    GeneralData general = PlayerData::GetSaveSnapshot();
    general.Decks = decks;
    RestartWithGeneral(general);
    for (const Deck& deck : PlayerData::Decks) {
      EXPECT_EQ(deck.Hero, PlayerData::AllHeroes[0]);
      // A deck is replaced as a whole: cards 5 to 9 are valid, but they go together with the bad
      // hero id.
      EXPECT_THAT(deck.Cards, testing::ElementsAreArray(PlayerData::AllCards.data(), 5));
    }
  }
}

TEST_F(PlayerSavesTest, TheAttendanceBonusIsDueAfterALongAbsenceUntilItIsCollected) {
  const auto isDueAfter = [&](double days) {
    PlayerData::Save();
    MoveCalendar(TimeSpan::FromDays(days));
    Restart();
    return PlayerData::GiveAttendanceBonus;
  };
  const int interval = Values().AttendanceBonusInterval;
  EXPECT_FALSE(isDueAfter(0));
  EXPECT_FALSE(isDueAfter(interval - 0.1));
  // Two absences just short of the interval do not add up, because the start between them renews
  // the date.
  EXPECT_FALSE(isDueAfter(interval - 0.1));
  EXPECT_TRUE(isDueAfter(interval + 0.1));
  // An uncollected bonus is still due after a restart with no absence at all.
  EXPECT_TRUE(isDueAfter(0));
  PlayerData::GotAttendanceBonus();
  EXPECT_FALSE(isDueAfter(1));
}

TEST_F(PlayerSavesTest, AnInterruptedPveMatchIsPaidOnceAtTheNextStart) {
  const int before = PlayerData::FriendshipPoints;
  PlayerData::Save();
  PlayerData::Stats->OnNewPVEWave(32);
  // The first start pays 34 points for wave 32. The second has to find the match settled and leave
  // the balance alone.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(PlayerData::FriendshipPoints, before + 34);
  }
  EXPECT_EQ(PlayerData::Stats->PVEMaxWavesNumber, 32);
}

TEST_F(PlayerSavesTest, ACloudSnapshotReplacesTheStateOfAnotherDevice) {
  MakeProgress();
  const auto original = State();
  AllSaveData snapshot{.Stats = Shared(PlayerData::Stats->GetSaveSnapshot()),
                       .Timings = Shared(PlayerData::Timings->GetSaveSnapshot()),
                       .Frequencies = Shared(PlayerData::Frequencies->GetSaveSnapshot()),
                       .General = Shared(PlayerData::GetSaveSnapshot()),
                       .RatingPoints = PlayerData::Rank->Points,
                       .MaxRaitngPoints = PlayerData::Rank->MaxEarnedPoints};
  // Another data folder makes the restart begin with a new player, as on a device that has no
  // files yet.
  options.game.dataDir = "second-device";
  Restart();
  // Keeps a card from before the load, as a caller might that still holds one.
  const std::shared_ptr<CardData> replaced = PlayerData::AllCards[20];
  Owner listener;
  int loads = 0;
  PlayerData::OnDataLoaded.Connect(listener, [&] { ++loads; });

  PlayerData::Load(snapshot);
  EXPECT_EQ(State(), original);
  EXPECT_EQ(loads, 1);
  PlayerData::SwapCards(PlayerData::AllCards[0], replaced);
  // The swap accepted the old card object, but the deck holds the one now in the collection.
  EXPECT_EQ(PlayerData::CurrentDeck().Cards[0], PlayerData::AllCards[20]);

  // An absent record is read from its local file, and an absent general record changes nothing.
  PlayerData::Save();
  const auto saved = State();
  // Changed in memory only, so the equal state below shows that the statistics came from the file.
  PlayerData::Stats->PVPWon = 0;
  PlayerData::Load({.RatingPoints = snapshot.RatingPoints, .MaxRaitngPoints = snapshot.MaxRaitngPoints});
  EXPECT_EQ(State(), saved);

  snapshot.General->Coins = -5;
  PlayerData::Load(snapshot);
  // A negative amount in a snapshot gives the starting amount, whereas the same -5 in a local file
  // becomes 0.
  EXPECT_EQ(PlayerData::Coins, Values().Coins);
}

TEST_F(PlayerSavesTest, TheOverrideSettingPutsCurrenciesAndRatingBack) {
  MakeProgress();
  Values().OverrideSavedData = true;
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Coins, Values().Coins);
  // Looks at a newly built rank and not at the one PlayerData holds: with the setting on, it
  // starts from the rating in the settings.
  EXPECT_EQ(PlayerRank().Points, Values().Rating);
}

}  // namespace
