/*
 * Tests the quests from single counters up to the player's saved lists. A Progress wraps a shared
 * Template and turns game events into a value that stops at the target; PlayerQuests passes events
 * on to its daily and weekly lists, draws new ones from the Database pools and saves them. The
 * later tests change the clock, the time zone, the save file or the pools and then build the lists
 * again, because dates and saved entries are judged at loading.
 */
#include <limits>
#include <set>

#include "battle/game.h"
#include "battle/player.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/player/player_stats.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_kinds.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/quests_data.h"
#include "progression/quests/quests_database.h"
#include "support/player_test.h"

namespace {

using Quests::Database;
using Quests::Progress;
using testing::Each;

// The quest kinds keep their target under different field names. Each requires check is settled at
// compile time, so a kind gets the assignment for the fields it has; one with neither field
// compiles as well, and its target argument is ignored.
template <class Kind>
std::shared_ptr<Kind> Make(int target) {
  auto kind = std::make_shared<Kind>();
  if constexpr (requires { kind->_amount; }) kind->_amount = target;
  if constexpr (requires { kind->_gamesAmount; }) kind->_gamesAmount = target;
  return kind;
}

// Counts how often a quest says it is complete.
struct Completions : Owner {
  explicit Completions(Progress& quest) {
    quest.QuestCompletedEvent.Connect(*this, [this](Progress&) { ++count; });
  }
  int count = 0;
};

using QuestModelTest = PlayerTest;

TEST_F(QuestModelTest, AQuestCompletesOnceAndKeepsItsTarget) {
  Progress quest(Make<Quests::CastCards>(3));
  const Completions completions(quest);
  quest.OnCardsCasted();
  quest.OnChestOpened();  // Not counted by this kind.
  EXPECT_EQ(quest.CurrentValue(), 1);
  // Values are held between 0 and the target: -5 becomes 0, and 7 becomes 3. Reaching 3 raises the
  // completion event, and the card cast after it must not raise it again.
  quest.SetProgress(-5);
  EXPECT_EQ(quest.CurrentValue(), 0);
  quest.SetProgress(7);
  quest.OnCardsCasted();
  EXPECT_EQ(quest.CurrentValue(), 3);
  EXPECT_FLOAT_EQ(quest.ProgressValue(), 1);
  EXPECT_EQ(completions.count, 1) << "a complete quest raises nothing more";
  EXPECT_TRUE(quest.CanTakeReward());
  quest.RewardTaken();
  EXPECT_FALSE(quest.CanTakeReward());
}

TEST_F(QuestModelTest, EachKindCountsItsOwnEvents) {
  Game::SetGameMode(GameModeType::PVP);
  auto wins = Make<Quests::PlayGames>(10);
  wins->_onlyWins = true;
  auto withBonus = Make<Quests::PlayGames>(10);
  withBonus->_onlyWithBonus = true;
  auto coop = Make<Quests::MergeCards>(10);
  // The running mode is PVP, so a quest bound to PVE has to stay at 0 when cards are merged.
  coop->_specificGameMode = true;
  coop->_gameMode = GameModeType::PVE;
  auto big = Make<Quests::KillUnits>(10);
  big->_onlyBigUnits = true;
  // This kind names its target without the underscore, so Make would not set it.
  auto stars = std::make_shared<Quests::CollectStars>();
  stars->amount = 100;

  struct Case {
    std::shared_ptr<const Quests::Template> task;
    std::function<void(Progress&)> events;
    int expected;
  };
  // OnMatchEnded takes the win first and the bonus second, so each of the two match quests counts
  // one of its two matches. Runes count per call, whatever the number of fragments: 5 and 1 give
  // 2. Mana arrives as a negative change and counts as positive, -30 and -12 giving 42. Targets
  // lie above the expected values, so the cap hides no miscount.
  const std::vector<Case> cases = {
      {wins, [](Progress& q) { q.OnMatchEnded(false, true), q.OnMatchEnded(true, false); }, 1},
      {withBonus, [](Progress& q) { q.OnMatchEnded(true, false), q.OnMatchEnded(false, true); }, 1},
      {coop, [](Progress& q) { q.OnCardsMerged(); }, 0},
      {Make<Quests::BreakRunesToFragments>(10), [](Progress& q) { q.OnRunesBroken(5), q.OnRunesBroken(1); }, 2},
      {Make<Quests::SpendMana>(1000), [](Progress& q) { q.OnManaSpent(-30), q.OnManaSpent(-12); }, 42},
      {stars, [](Progress& q) { q.OnStarsCollected(7), q.OnStarsCollected(3); }, 10},
      {Make<Quests::EarnGold>(1000), [](Progress& q) { q.OnGoldEarned(150); }, 150},
      {Make<Quests::WatchAds>(5), [](Progress& q) { q.OnAdWatched(), q.OnChestOpened(); }, 1},
      {Make<Quests::KillBosses>(5), [](Progress& q) { q.OnBossKilled(), q.OnCardsCasted(); }, 1},
      {Make<Quests::LevelUpCards>(5),
       [](Progress& q) {
         // A card and a hero both count as a card levelled up, which makes 2.
         q.OnCardLevelUp(PlayerData::CardOf(CardType::FIRE)), q.OnCardLevelUp(PlayerData::HeroOf(HeroType::QUEEN));
       },
       2},
      {Make<Quests::OpenChests>(5), [](Progress& q) { q.OnChestOpened(), q.OnAdWatched(); }, 1},
  };
  for (const Case& test : cases) {
    Progress quest(test.task);
    test.events(quest);
    // typeid on a reference to the base names the actual kind, which tells a failing row from the
    // others.
    const Quests::Template& task = *test.task;
    EXPECT_EQ(quest.CurrentValue(), test.expected) << typeid(task).name();
  }
  Progress bigOnly(big);
  bigOnly.OnBossKilled();
  EXPECT_EQ(bigOnly.CurrentValue(), 0) << "bosses are no monsters";
}

TEST_F(QuestModelTest, MatchEndKindsReadTheMatchThatEnded) {
  Game::SetGameMode(GameModeType::ROGUE_LIKE);
  auto time = std::make_shared<Quests::LastGameTime>();
  time->_seconds = 600;
  auto waves = std::make_shared<Quests::CompleteWaves>();
  waves->_wavesAmount = 20;
  auto mana = Make<Quests::EarnMana>(500);
  // The targets of 600 seconds, 20 waves and 500 mana are out of reach below, so the values read
  // are not capped ones.
  Progress lasted(time), reached(waves), held(mana), powered(Make<Quests::PlayGamesWithCardPowerups>(3));

  const auto endMatch = [&](float seconds, int wave, int mostMana) {
    Game::GameTime = seconds;
    // The stored wave number counts from zero while the quest counts from one: wave 12 is stored
    // as 11.
    WaveController::WaveNumber = wave - 1;
    Game::Player->MaxManaEarned = mostMana;
    for (Progress* quest : {&lasted, &reached, &held, &powered}) quest->OnMatchEnded(false, false);
  };
  // Time is cut to whole seconds and summed, 61 + 30 = 91. Waves and mana keep the higher of the
  // two matches, so 300 and 120 mana leave 300 and not 420.
  endMatch(61.9f, 12, 300);
  endMatch(30, 7, 120);
  EXPECT_EQ(lasted.CurrentValue(), 91) << "whole seconds, added up";
  EXPECT_EQ(reached.CurrentValue(), 12) << "the best single match";
  EXPECT_EQ(held.CurrentValue(), 300);
  EXPECT_EQ(powered.CurrentValue(), 0) << "no card reached level 5";
}

TEST_F(QuestModelTest, TwoQuestsThatWaitForAllTheOthersDoNotSetEachOtherOff) {
  auto all = std::make_shared<Quests::CompleteAllQuests>();
  auto allWeekly = std::make_shared<Quests::CompleteAllQuests>();
  // The target of 9 belongs to the ad quest alone, which is how the loop below recognises it in a
  // drawn list.
  Database::AllQuests = {Make<Quests::CastCards>(1), all, Make<Quests::OpenChests>(1), Make<Quests::WatchAds>(9)};
  Database::WeeklyQuests = {allWeekly};
  Database::DefaultQuestsCount = 3;
  Database::WeeklyQuestsCount = 1;
  // The save is replaced by an empty one before PlayerQuests is built, so no earlier list is
  // carried over.
  LocalSaveManager::EncodeAndSaveObject(QuestsData(), LocalSaveManager::QuestsPath);
  auto quests = std::make_unique<PlayerQuests>();
  // A new list of the three others than the ad quest, whichever way they were drawn.
  do {
    // Three of the four pool quests are drawn at a time. The draw is repeated until the ad quest
    // is the one left out, because nothing below completes it and the waiting quest would stay
    // open with it.
    quests->ResetDailyQuestsAndRewards(false, false, false);
  } while (std::ranges::any_of(quests->CurrentQuests, [](const auto& q) { return q->TargetValue() == 9; }));
  // One card completes the cast quest, but the chest quest is still open. The chest then completes
  // the last ordinary one, which completes the daily quest that waits for the others, and with the
  // whole daily list done the weekly one follows. The two waiting quests must not hold each other
  // back, nor go off early.
  quests->OnCardsCasted();
  EXPECT_FALSE(quests->WeeklyQuests.front()->IsComplete());
  quests->OnChestOpened();
  EXPECT_THAT(quests->CurrentQuests, Each(testing::Pointee(testing::Property(&Progress::IsComplete, true))));
  EXPECT_TRUE(quests->WeeklyQuests.front()->IsComplete()) << "the weekly one judges the daily list";
  // Three finished quests and the three daily gifts; the total below adds the weekly quest.
  EXPECT_EQ(quests->AvailableDailyRewardsCount, 3 + 3);
  EXPECT_EQ(quests->TotalAvailableRewardsCount(), 6 + 1);
}

class PlayerQuestsTest : public PlayerTest {
 protected:
  // Fetched from PlayerData on each call, so it stays right after a restart has replaced the
  // object. It shares its name with the namespace, but a name before :: is looked up among
  // namespaces and types alone, so Quests::Template still means the namespace.
  static PlayerQuests& Quests() { return *PlayerData::Quests; }

  // Templates are compared by address. A set as large as the list proves that no quest was drawn
  // twice.
  static std::set<const Quests::Template*> TemplatesOf(const Quests::ProgressList& list) {
    std::set<const Quests::Template*> templates;
    for (const auto& quest : list) templates.insert(&quest->Task());
    return templates;
  }
};

TEST_F(PlayerQuestsTest, ANewPlayerStartsWithTheFirstWinQuestWhichTheFirstWinMeets) {
  const Quests::ProgressList& daily = Quests().CurrentQuests;
  ASSERT_EQ(daily.size(), Database::DefaultQuestsCount);
  EXPECT_EQ(daily.front()->SharedTask(), Database::FirstWinQuest);
  EXPECT_EQ(TemplatesOf(daily).size(), daily.size());
  EXPECT_EQ(Quests().WeeklyQuests.size(), Database::WeeklyQuestsCount);
  EXPECT_EQ(Quests().AvailableResetsCount, Database::DefaultResetsCount);
  EXPECT_EQ(Quests().AvailableDailyRewardsCount, Database::DailyRewardsCount);

  Game::SetGameMode(GameModeType::PVP);
  PlayerData::OnGameWon();
  EXPECT_TRUE(daily.front()->CanTakeReward());
  EXPECT_EQ(Database::FirstWinQuest->Stars, 10) << "which pays the first level of the season";
}

TEST_F(PlayerQuestsTest, TheListsComeBackAfterARestartAndRenewByTheLocalCalendar) {
  // A taken gift and some progress give the snapshot values that differ from a fresh start, so the
  // comparison after the restart can fail.
  Quests().OnRewardTaken(1);
  Quests().CurrentQuests[1]->SetProgress(1);
  Quests().Save(false);
  const QuestsData before = Quests().GetSaveSnapshot();
  Restart();
  QuestsData after = Quests().GetSaveSnapshot();
  EXPECT_EQ(ToJson(after), ToJson(before));

  // What the file holds as soon as the load that renews the day is over, as if the game were quit then.
  MoveCalendar(TimeSpan::FromDays(1));
  // Loading the old data a day later renews the daily list in the constructor. The file is read
  // back at once, with no call to Save in between, to prove that the renewal wrote it.
  const PlayerQuests renewed(&before);
  after = LocalSaveManager::LoadObject<QuestsData>(LocalSaveManager::QuestsPath).value();
  EXPECT_NE(after.LastUpdateDate, before.LastUpdateDate);
  EXPECT_THAT(after.DailyRewardsTaken, Each(false));
  EXPECT_EQ(ToJson(after.WeeklyQuests), ToJson(before.WeeklyQuests)) << "the renewal saved the week too";
  EXPECT_EQ(after.LastWeeklyUpdateDate, before.LastWeeklyUpdateDate);
  // The first-win quest leads a new player's first list, not the one of the next day.
  EXPECT_NE(after.Quests.front().ID, Database::FIRST_WIN_ID);
}

// A day of the quests ends at the wall clock's midnight, however many hours the zone's change to or from summer
// time gives it; their countdown counts real seconds.
TEST_F(PlayerQuestsTest, OnADaylightSavingDayTheQuestsEndAtTheNextLocalMidnight) {
  struct Day {
    const char* started;  // UTC, half an hour after local midnight.
    const char* ends;     // UTC, at the next local midnight.
  };
  // Berlin is at UTC+1 in winter and UTC+2 in summer. On 28 March the day starts at 23:00 UTC and
  // ends at 22:00 UTC; on 31 October it starts at 22:00 UTC and ends at 23:00 UTC. Adding 24 hours
  // to the start would miss both ends by an hour.
  for (const Day day : {Day{"2027-03-27T23:30:00", "2027-03-28T22:00:00"},     // 23 hours long.
                        Day{"2027-10-30T22:30:00", "2027-10-31T23:00:00"}}) {  // 25 hours.
    options.timeZone = "Europe/Berlin";
    options.utc = DateTime::Parse(day.started);
    Restart();
    Quests().ResetDailyQuestsAndRewards(false, false, false);
    const DateTime ends = *DateTime::Parse(day.ends);
    EXPECT_EQ(Quests().DailyQuestsDeadline().ToString(), ends.ToString()) << day.started;
    // The seven days are added to the local date before the conversion to UTC, so a change of the
    // zone within the week is taken into account.
    EXPECT_EQ(Quests().WeeklyQuestsDeadline().ToString(), DateTime::Now().Date().AddDays(7).LocalToUtc().ToString());

    const std::string list = ToJson(Quests().GetSaveSnapshot().Quests);
    // Two seconds before the deadline the list must survive a restart; four more seconds put the
    // clock past it, and the next restart renews the day.
    MoveCalendar(ends.AddSeconds(-2) - DateTime::UtcNow());
    Restart();
    EXPECT_EQ(ToJson(Quests().GetSaveSnapshot().Quests), list) << day.started;
    MoveCalendar(TimeSpan::FromSeconds(4));
    Restart();
    EXPECT_EQ(Quests().LastUpdateDate, DateTime::Now().Date()) << day.started << ": renewed";
  }
}

// A date kept with its offset marks one moment wherever the device goes next: after a move to the west, the day that
// began in the east still ends within a day. A date without its offset, as earlier versions kept it, is this zone's.
TEST_F(PlayerQuestsTest, AfterAMoveWestTheQuestsEndWithinADayOfTheirStart) {
  struct Case {
    const char* moved;  // UTC. Tokyo's 2027-01-15 began at 01-14 15:00 UTC, New York's at 01-15 05:00.
    std::optional<int> offset;
    bool dayGoesOn;
    const char* ends;  // UTC.
  };
  // In the first case it is 20:00 on the 14th in New York, and the Tokyo day lasts until the
  // midnight there, 05:00 UTC. In the second that midnight has passed since the day began, so the
  // list is renewed. Without a usable offset the saved 15 January is taken as New York's own date,
  // which is today, and the day goes on.
  for (const Case kept : {Case{"2027-01-15T01:00:00", 9 * 60, true, "2027-01-15T05:00:00"},
                          Case{"2027-01-15T14:00:00", 9 * 60, false, "2027-01-16T05:00:00"},
                          Case{"2027-01-15T14:00:00", std::nullopt, true, "2027-01-16T05:00:00"},
                          // An offset that no zone has is none.
                          Case{"2027-01-15T14:00:00", std::numeric_limits<int>::min(), true, "2027-01-16T05:00:00"}}) {
    options.timeZone = "Asia/Tokyo";
    options.utc = DateTime::Parse(kept.moved);
    Restart();
    QuestsData data = Quests().GetSaveSnapshot();
    ASSERT_EQ(data.LastUpdateDate, "01/15/2027 00:00:00");
    ASSERT_EQ(data.LastUpdateOffset, 9 * 60);
    data.LastUpdateOffset = kept.offset;
    // Progress of 1 is the marker: a list that was kept shows 1, a renewed one starts at 0.
    data.Quests.at(0).CurrentAmount = 1;

    options.timeZone = "America/New_York";
    RestartWith(data, LocalSaveManager::QuestsPath);
    EXPECT_EQ(Quests().CurrentQuests.at(0)->CurrentValue(), kept.dayGoesOn ? 1 : 0) << kept.moved;
    EXPECT_EQ(Quests().DailyQuestsDeadline().ToString(), DateTime::Parse(kept.ends)->ToString()) << kept.moved;
    // Offsets are in minutes. After the load the save holds the offset of the new zone, also where
    // the old day went on.
    EXPECT_EQ(Quests().GetSaveSnapshot().LastUpdateOffset, -5 * 60);
  }
}

TEST_F(PlayerQuestsTest, ASavedQuestOutsideItsPoolIsLeftOut) {
  QuestsData data = Quests().GetSaveSnapshot();
  // A saved ID is an index into the pool. 999 and -3 point outside and are dropped without
  // disturbing their neighbour, ID 1, which is AllQuests[1].
  data.Quests = {{.ID = 999, .CurrentAmount = 1}, {.ID = 1, .CurrentAmount = 1}};
  data.WeeklyQuests = {{.ID = -3}};
  RestartWith(data, LocalSaveManager::QuestsPath);
  ASSERT_EQ(Quests().CurrentQuests.size(), 1);
  EXPECT_EQ(Quests().CurrentQuests.front()->SharedTask(), Database::AllQuests[1]);
  EXPECT_TRUE(Quests().WeeklyQuests.empty());
}

TEST_F(PlayerQuestsTest, WeeklyQuestsComeBackOnlyOnceThePoolIsUsedUp) {
  const int pool = static_cast<int>(Database::WeeklyQuests.size());
  const int perWeek = Database::WeeklyQuestsCount;
  std::vector<int> drawn;
  // Records each week before drawing the next, starting with the one the player already has, until
  // the pool has been gone through at least twice.
  for (int week = 0; week * perWeek < 2 * pool; ++week) {
    for (const QuestsData::Quest& quest : Quests().GetSaveSnapshot().WeeklyQuests) drawn.push_back(quest.ID);
    Quests().ResetWeeklyQuests(false);
  }
  // Cuts the draws into runs of one pool length, leaving out an incomplete run at the end. A run
  // that holds as many different IDs as the pool has repeated none.
  for (int start = 0; start + pool <= std::ssize(drawn); start += pool) {
    const std::set<int> cycle(drawn.begin() + start, drawn.begin() + start + pool);
    EXPECT_EQ(std::ssize(cycle), pool) << "no repeat before the pool is used up";
  }
  // A week can straddle the end of one cycle and the start of the next, where the check above
  // would not notice a repeat.
  for (std::ptrdiff_t week = 0; week * perWeek < std::ssize(drawn); ++week) {
    const std::set<int> oneWeek(drawn.begin() + week * perWeek, drawn.begin() + (week + 1) * perWeek);
    EXPECT_EQ(std::ssize(oneWeek), perWeek) << "nothing twice in one week";
  }
}

TEST_F(PlayerQuestsTest, VideosFillTheAdChestAndResetsRenewTheDayWhileTheyLast) {
  // A chest costs ten videos: 23 are enough for two, and opening one leaves 13.
  for (int i = 0; i < 23; ++i) Quests().OnAdWatched();
  EXPECT_EQ(Quests().GetAdChestsAvailable(), 2);
  Quests().OnAdChestOpened();
  EXPECT_EQ(Quests().AdsWatched, 13);

  Quests().OnRewardTaken(0);
  const DateTime date = Quests().LastUpdateDate;
  for (int i = 0; i < Database::DefaultResetsCount; ++i) Quests().OnResetUsed();
  EXPECT_EQ(Quests().AvailableResetsCount, 0);
  // A reset renews the list and gives the taken gifts back, but it does not move the date of the
  // day.
  EXPECT_EQ(Quests().LastUpdateDate, date);
  EXPECT_THAT(Quests().DailyRewardsTaken, Each(false));
  // A copy of the list, whose shared pointers compare by identity: an equal list afterwards holds
  // the very same quest objects.
  const auto list = Quests().CurrentQuests;
  Quests().OnResetUsed();
  EXPECT_EQ(Quests().CurrentQuests, list) << "no reset is left";
}

TEST_F(PlayerQuestsTest, MoreQuestsKeepsTheListAndAddsToIt) {
  const auto before = Quests().CurrentQuests;
  // The copied list shares its quests with the live one, so this completes a quest of the player.
  // It must stay in its place when the others are added.
  before[1]->SetProgress(before[1]->TargetValue());
  Quests().MoreQuestsBought();
  const auto& after = Quests().CurrentQuests;
  ASSERT_EQ(after.size(), Database::QuestsCountWithBonus);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  EXPECT_EQ(TemplatesOf(after).size(), after.size());
  Restart();
  EXPECT_TRUE(Quests().MoreQuests);
  EXPECT_EQ(Quests().CurrentQuests.size(), Database::QuestsCountWithBonus);
}

TEST_F(PlayerQuestsTest, AnEqualityMatchMovesNoQuestButChestsStillCount) {
  auto cast = Make<Quests::CastCards>(5);
  auto chests = Make<Quests::OpenChests>(5);
  Database::AllQuests = {cast, chests};
  Database::DefaultQuestsCount = 3;  // The first-win quest and both of these.
  LocalSaveManager::EncodeAndSaveObject(QuestsData(), LocalSaveManager::QuestsPath);
  PlayerData::Quests = std::make_unique<PlayerQuests>();
  Game::SetGameMode(GameModeType::EQUALITY);
  Quests().OnCardsCasted();
  Quests().OnMatchEnded(true, true, true);
  Quests().OnChestOpened();
  // Keyed by template, because the order in which the quests were drawn is not fixed.
  std::map<const Quests::Template*, int> values;
  for (const auto& quest : Quests().CurrentQuests) values[&quest->Task()] = quest->CurrentValue();
  EXPECT_EQ(values[cast.get()], 0);
  EXPECT_EQ(values[chests.get()], 1);
}

TEST_F(PlayerQuestsTest, OnlyTheVideoBonusOfTheMatchesOwnModeCounts) {
  auto withBonus = Make<Quests::PlayGames>(10);
  withBonus->_onlyWithBonus = true;
  Database::AllQuests = {withBonus};
  // With the same template in the pool and as first-win quest, and a list of one, the front quest
  // is known whichever way it is chosen.
  Database::FirstWinQuest = withBonus;
  Database::DefaultQuestsCount = 1;
  LocalSaveManager::EncodeAndSaveObject(QuestsData(), LocalSaveManager::QuestsPath);
  PlayerData::Quests = std::make_unique<PlayerQuests>();
  struct Case {
    GameModeType mode;
    bool pvpBonus, pveBonus;
    int counted;
  };
  for (const Case& test : {Case{GameModeType::PVP, true, false, 1}, Case{GameModeType::PVP, false, true, 0},
                           Case{GameModeType::PVE, false, true, 1}, Case{GameModeType::PVE, true, false, 0},
                           Case{GameModeType::ROGUE_LIKE, true, true, 0}}) {
    Game::SetGameMode(test.mode);
    // The quest carries its progress from case to case, so the growth is compared. Two matches
    // count in total, well below the target of 10, so the cap plays no part.
    const int before = Quests().CurrentQuests.front()->CurrentValue();
    Quests().OnMatchEnded(true, test.pvpBonus, test.pveBonus);
    EXPECT_EQ(Quests().CurrentQuests.front()->CurrentValue() - before, test.counted)
        << static_cast<int>(test.mode) << " " << test.pvpBonus << test.pveBonus;
  }
}

TEST_F(PlayerQuestsTest, TheSuppliedPoolsUseEveryKind) {
  std::set<std::string> kinds;
  for (const auto* pool : {&Database::AllQuests, &Database::WeeklyQuests, &Database::EqualityQuests}) {
    for (const auto& task : *pool) {
      const Quests::Template& kind = *task;
      // The type name behind the base reference identifies the kind, so several quests of one kind
      // with different settings enter the set once.
      kinds.insert(typeid(kind).name());
    }
  }
  EXPECT_EQ(kinds.size(), 20);
  EXPECT_GE(Database::AllQuests.size(), 6);
  EXPECT_GE(Database::WeeklyQuests.size(), 4);
  // The first-win quest is kept apart from the daily pool, so an ordinary draw cannot bring it up.
  for (const auto& task : Database::AllQuests) EXPECT_NE(task, Database::FirstWinQuest);
}

}  // namespace
