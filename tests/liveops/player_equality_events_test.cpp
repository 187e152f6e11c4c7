/*
 * Exercises the record that a player keeps of equality events: joining for crystals, spending and
 * refilling games, quest progress, results, and dropping ended entries. Tests put events into the
 * shared running list, act on the record in PlayerData, and compare the entry in memory with the
 * saved file, since some changes are saved at once and others wait for a later save. An entry has
 * to exist before the fee can be paid, and it has to be joined before quest steps count. The
 * running list, game mode, selected event and game time are static, so they outlast the calls that
 * set them.
 */
#include "liveops/events/player_equality_events.h"

#include <fmt/format.h>

#include <sstream>

#include "battle/game.h"
#include "battle/ui/match_facts.h"
#include "core/files.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/string_extensions.h"
#include "liveops/equality_test_support.h"
#include "liveops/events/equality_data.h"
#include "liveops/events/ui/equality_event_screen.h"
#include "platform/nrbf/nrbf.h"
#include "progression/quests/quest_kinds.h"
#include "progression/quests/quest_template.h"
#include "support/player_test.h"

namespace {

using Quests::Progress;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a quest template of any kind. The target goes into whichever of the two amount members
// the kind has, and a kind with neither compiles too and ignores it.
template <class Kind>
std::shared_ptr<const Quests::Template> Task(const std::string& id, int target = 1) {
  auto kind = std::make_shared<Kind>();
  kind->Id = id;
  if constexpr (requires { kind->_amount; }) kind->_amount = target;
  if constexpr (requires { kind->_gamesAmount; }) kind->_gamesAmount = target;
  return kind;
}

class PlayerEqualityEventsTest : public PlayerTest {
 protected:
  void SetUp() override { UseSmallQuestList(); }
  void TearDown() override {
    // The running events are static, so they are emptied here before the base class tears down the
    // player.
    SetRunningEvents({});
    PlayerTest::TearDown();
  }

  // Short quests, one of each kind that an event counts, and the one that waits for all the others.
  static void UseSmallQuestList() {
    // The order is part of the tests: Counts() and the CurrentQuests indexes follow it, so 0 is
    // cast, 1 merge, 2 boss, 3 ads, 4 play and 5 all. It also decides what a saved quest finds by
    // its place. Only cast has a target above 1, which lets a test hold it half done.
    Quests::Database::EqualityQuests = {Task<Quests::CastCards>("cast", 2), Task<Quests::MergeCards>("merge"),
                                        Task<Quests::KillBosses>("boss"),   Task<Quests::WatchEqualityAds>("ads"),
                                        Task<Quests::PlayGames>("play"),    Task<Quests::CompleteAllQuests>("all")};
  }

  static PlayerEqualityEvents& Record() { return *PlayerData::Equality; }
  // The reference points into the current record and dies with it, so fetch it again after a
  // restart or a load replaces the record. A missing entry throws with its id instead of letting a
  // test dereference null.
  static PlayerEqualityEvents::EventData& Entry(const EventCurrent& event) {
    PlayerEqualityEvents::EventData* entry = Record().GetEventData(event);
    if (entry == nullptr) throw std::runtime_error("no entry for " + event.Id);
    return *entry;
  }
  static std::vector<int> Counts(const PlayerEqualityEvents::EventData& entry) {
    std::vector<int> values;
    for (const auto& quest : entry.CurrentQuests) values.push_back(quest->CurrentValue());
    return values;
  }
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& entry : Record().CurrentEvents) ids.push_back(entry.Id);
    return ids;
  }
  // Gives what was last saved, which can lag behind Record(). Comparing the two shows whether a
  // call saved its change.
  static std::optional<EqualityData> SavedFile() {
    return LocalSaveManager::LoadObject<EqualityData>(LocalSaveManager::EqualityPath);
  }

  // The player has shown and entered the event.
  std::shared_ptr<EqualityEventCurrent> Joined(const EqualityEventOptions& options = {}) {
    auto event = MakeEqualityEvent(options);
    // Appended, not assigned, so that several calls in one test leave all their events running
    // together.
    EventsController::EventsCurrent.push_back(event);
    PlayerData::PlusCrystals(1000);
    // The entry must be made before the fee is offered, because TakeParticipance does nothing for
    // an event without one. The 1000 crystals granted above more than cover the fee of 50.
    Record().UpdateEventData(*event);
    Record().TakeParticipance(*event);
    return event;
  }

  // A start reads the quest lists of the build, and the file again with the short list.
  void RestartOn(const EqualityData& saved) {
    RestartWith(saved, LocalSaveManager::EqualityPath);
    ReadWithSmallQuestList();
  }
  void ReadWithSmallQuestList() {
    // The list has to be in place before the record is constructed, since construction loads the
    // file and ties each saved quest to a template of the current list.
    UseSmallQuestList();
    PlayerData::Equality = std::make_unique<PlayerEqualityEvents>();
  }
};

TEST_F(PlayerEqualityEventsTest, AnEntryIsMadeOnceWithTheEventsGamesAndQuests) {
  const auto event = MakeEqualityEvent();
  SetRunningEvents({event});
  EXPECT_EQ(Record().GetEventData(*event), nullptr);
  Record().UpdateEventData(*event);
  // A mark on the first quest: if the second showing built the quests anew, this count would fall
  // back to 0.
  Entry(*event).CurrentQuests[0]->SetProgress(1);
  Record().UpdateEventData(*event);

  ASSERT_THAT(Ids(), ElementsAre("eq_1"));
  const auto& entry = Entry(*event);
  EXPECT_EQ(entry.GamesCount, 5);
  EXPECT_FALSE(entry.Participating);
  EXPECT_EQ(Counts(entry), std::vector({1, 0, 0, 0, 0, 0})) << "the second showing keeps the quests";
  ASSERT_TRUE(SavedFile());
  EXPECT_EQ(SavedFile()->Events.at(0).Quests->size(), 6u);
}

TEST_F(PlayerEqualityEventsTest, TheFeeIsPaidOnceAndOnlyWhileTheEventCanBePlayed) {
  const auto event = Joined();
  EXPECT_TRUE(Record().ParticipateIn(*event));
  EXPECT_EQ(PlayerData::Crystals, Values().Crystals + 1000 - 50);
  Record().TakeParticipance(*event);
  EXPECT_EQ(PlayerData::Crystals, Values().Crystals + 1000 - 50) << "entering twice costs nothing more";

  struct Case {
    const char* what;
    EqualityEventOptions options;
    int crystals;
  };
  // Each case fails for one reason alone. The first is a single crystal short of the fee of 50,
  // while the others hold 500, so that money cannot be what stops them.
  for (const Case& test : {Case{"too few crystals", {.id = "poor"}, 49},
                           {"an ended event", {.id = "ended", .daysLeft = -0.01}, 500},
                           {"an event the server closed", {.id = "closed", .ongoing = false}, 500},
                           {"an event without a deck", {.id = "deckless", .withDeck = false}, 500}}) {
    const auto other = MakeEqualityEvent(test.options);
    SetRunningEvents({other});
    // The entry is made in every case, so the refusal comes from the event or the purse and not
    // from a missing entry.
    Record().UpdateEventData(*other);
    PlayerData::Crystals = test.crystals;
    Record().TakeParticipance(*other);
    EXPECT_FALSE(Record().ParticipateIn(*other)) << test.what;
    EXPECT_EQ(PlayerData::Crystals, test.crystals) << test.what;
  }

  // Without an entry nothing is taken either.
  const auto unseen = MakeEqualityEvent({.id = "unseen"});
  PlayerData::Crystals = 500;
  Record().TakeParticipance(*unseen);
  EXPECT_EQ(PlayerData::Crystals, 500);
  EXPECT_EQ(Record().GetEventData(*unseen), nullptr);
}

TEST_F(PlayerEqualityEventsTest, GamesRunOutAndAreRefilledOnlyAtZero) {
  const auto event = Joined();
  auto& entry = Entry(*event);
  // A new entry has 5 games, so the sixth start finds none left and must leave the count at 0.
  for (int i = 0; i < 6; ++i) Record().GameStarted(*event);
  EXPECT_EQ(entry.GamesCount, 0) << "never below 0";
  EXPECT_EQ(SavedFile()->Events.at(0).GamesCount, 0);

  // A refill costs 40, so 39 is one short. Later a purchase takes 100 down to 60.
  PlayerData::Crystals = 39;
  Record().GetGamesForCrystals(*event);
  EXPECT_EQ(entry.GamesCount, 0) << "too few crystals";
  Record().GetGamesForAd(*event);
  EXPECT_EQ(entry.GamesCount, 2);
  // Two games are left from the first video, so this one gives nothing and is not counted either.
  Record().GetGamesForAd(*event);
  PlayerData::Crystals = 100;
  Record().GetGamesForCrystals(*event);
  EXPECT_EQ(entry.GamesCount, 2) << "refills wait until the games are spent";
  EXPECT_EQ(PlayerData::Crystals, 100);

  Record().GameStarted(*event);
  Record().GameStarted(*event);
  // The two starts above bring the count to 0, which opens the refill: 3 games for 40 crystals,
  // with one video and one purchase on the counters.
  Record().GetGamesForCrystals(*event);
  EXPECT_EQ(std::tuple(entry.GamesCount, entry.GamesGotFromAdsCount, entry.GamesGotFromCrystalsCount),
            std::tuple(3, 1, 1));
  EXPECT_EQ(PlayerData::Crystals, 60);
  for (int i = 0; i < 3; ++i) Record().GameStarted(*event);
  // A video gives 2 games and the two starts spend them, so each round begins at 0 again. One
  // video before the loop, three in it and one after make the 5 expected below.
  for (int i = 0; i < 3; ++i) {
    Record().GetGamesForAd(*event);
    Record().GameStarted(*event);
    Record().GameStarted(*event);
  }
  Record().GetGamesForAd(*event);
  EXPECT_EQ(entry.GamesCount, 2);
  EXPECT_EQ(entry.GamesGotFromAdsCount, 5) << "videos have no limit";
}

TEST_F(PlayerEqualityEventsTest, GamesAreNotSoldForAnEventThatHasEnded) {
  const auto event = Joined({.daysLeft = 1});
  // All 5 games are spent and 100 crystals would cover the price, so only the end date set next
  // can refuse the sale.
  for (int i = 0; i < 5; ++i) Record().GameStarted(*event);
  event->EndDate = DateTime::UtcNow().AddSeconds(-1);
  PlayerData::Crystals = 100;
  Record().GetGamesForCrystals(*event);
  EXPECT_EQ(Entry(*event).GamesCount, 0);
  EXPECT_EQ(PlayerData::Crystals, 100);
}

TEST_F(PlayerEqualityEventsTest, EntriesOfEndedEventsGoOnlyOnceRunningEventsAreKnown) {
  const auto kept = Joined({.id = "kept"});
  const auto first = Joined({.id = "ended_1"});
  const auto second = Joined({.id = "ended_2"});
  ASSERT_THAT(Ids(), ElementsAre("kept", "ended_1", "ended_2"));
  // This result serves as a tracer: the file keeps 0 for it until something saves, so a save made
  // by the check below would show up as 90.
  Record().PlayerSetsResult(*first, 90);  // In memory only.

  // Both an empty list and a list that holds only a null event count as not knowing what runs.
  // Dropping entries then would cost players what they paid for.
  for (const auto& unknown : {EventsController::EventList(), EventsController::EventList{nullptr}}) {
    SetRunningEvents(unknown);
    Record().CheckOutdatedEvents();
    EXPECT_THAT(Ids(), ElementsAre("kept", "ended_1", "ended_2")) << "paid entries wait for the events to load";
    EXPECT_EQ(SavedFile()->Events.at(1).PlayerResult, 0) << "and nothing is saved";
  }

  // One real event in the list is enough to make it known. Entries whose event is not in it go,
  // and "another" gets no entry from the check.
  SetRunningEvents({MakeEqualityEvent({.id = "another"}), kept});
  Record().CheckOutdatedEvents();
  EXPECT_THAT(Ids(), ElementsAre("kept"));
  ASSERT_EQ(SavedFile()->Events.size(), 1u);
  EXPECT_EQ(SavedFile()->Events[0].Id, "kept");
}

TEST_F(PlayerEqualityEventsTest, TheEntriesComeBackFromTheFileAndFromTheCloud) {
  const auto event = Joined();
  auto& entry = Entry(*event);
  // Casts and merges count only in this mode, so it must be set before the steps.
  Game::SetGameMode(GameModeType::EQUALITY);
  Record().OnCardsCasted();
  Record().OnCardsMerged();
  Record().GameStarted(*event);
  Record().PlayerSetsResult(*event, 77);
  // The merge quest is complete after one step, so its reward can be taken. This flag has to
  // survive the restart along with the counts.
  entry.CurrentQuests[1]->RewardTaken();
  // The result and the reward flag have so far changed only in memory, and the restart below reads
  // nothing but the file.
  Record().Save(false);
  const std::string saved = ToJson(Record().GetSaveSnapshot());

  Restart();
  ReadWithSmallQuestList();
  EXPECT_EQ(ToJson(Record().GetSaveSnapshot()), saved);
  const auto& loaded = Entry(*event);
  EXPECT_EQ(Counts(loaded), std::vector({1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(std::tuple(loaded.Participating, loaded.GamesCount, loaded.PlayerResult), std::tuple(true, 4, 77));
  EXPECT_TRUE(loaded.CurrentQuests[1]->IsRewardTaken());

  // The cloud's snapshot carries the record whole, and replaces the record of this device.
  EXPECT_EQ(ToJson(FromNrbf<EqualityData>(ToNrbf(Record().GetSaveSnapshot(), "Game"))), saved);
  EqualityData cloud;
  cloud.Events.push_back({.Id = "from_cloud", .GamesCount = 9});
  // The load replaces the record instead of merging into it: eq_1 is gone afterwards although this
  // device had paid for it.
  PlayerData::Load(AllSaveData{.Equality = std::make_shared<EqualityData>(cloud)});
  EXPECT_THAT(Ids(), ElementsAre("from_cloud"));
  EXPECT_EQ(Record().CurrentEvents[0].GamesCount, 9);
}

TEST_F(PlayerEqualityEventsTest, TheFileKeepsItsFieldNames) {
  Joined();
  Record().Save(false);
  std::istringstream json(StringExtensions::Decrypt(ReadFile(DataPath() / "data/eq866")));
  std::vector<std::string> fields;
  // Reading by whitespace makes every key a word of its own that ends in a quote and a colon. For
  // "Id": the word has 5 characters, and substr(1, 2) leaves Id.
  for (std::string word; json >> word;) {
    if (!word.ends_with("\":")) continue;
    const std::string field = word.substr(1, word.size() - 3);
    // Keys repeat for every quest, so only the first sighting is kept. The expected text therefore
    // fixes the names and also the order in which they are written.
    if (std::ranges::count(fields, field) == 0) fields.push_back(field);
  }
  EXPECT_EQ(fmt::to_string(fmt::join(fields, " ")),
            "Events Id Quests StringId ID IsComplete RewardTaken CurrentAmount Participating GamesCount "
            "GamesGotFromAdsCount GamesGotFromCrystalsCount PlayerResult");
}

TEST_F(PlayerEqualityEventsTest, SavedQuestsFindTheirTemplateByIdOrElseByPlace) {
  using Quest = EqualityData::EventData::Quest;
  EqualityData saved;
  // The id wins over the place: "boss" stays boss though place 0 is cast. An empty id falls back
  // to the place, so place 1 gives merge. An id that is not in the list is dropped even though
  // place 2 exists, and place 40 lies beyond the six templates.
  saved.Events.push_back({.Id = "eq_1",
                          .Quests = std::vector<Quest>{{.StringId = "boss", .ID = 0, .IsComplete = true},
                                                       {.StringId = "", .ID = 1, .CurrentAmount = 1},
                                                       {.StringId = "gone", .ID = 2, .CurrentAmount = 1},
                                                       {.StringId = "", .ID = 40},
                                                       {.StringId = "cast", .ID = 3, .CurrentAmount = 1}},
                          .Participating = true,
                          .GamesCount = 2});
  saved.Events.push_back({.Id = "no_quests_yet", .GamesCount = 5});
  RestartOn(saved);

  const auto event = MakeEqualityEvent();
  const auto& entry = Entry(*event);
  std::vector<std::string> tasks;
  for (const auto& quest : entry.CurrentQuests) tasks.push_back(quest->Task().Id);
  EXPECT_THAT(tasks, ElementsAre("boss", "merge", "cast")) << "unknown quests are left out, the entry stays";
  EXPECT_EQ(Counts(entry), std::vector({0, 1, 1}));
  // The two are boss, saved as complete despite its amount of 0, and merge, at 1 of 1. Cast stands
  // at 1 of 2 and offers nothing yet.
  EXPECT_EQ(entry.AvailableRewards, 2);
  EXPECT_EQ(entry.GamesCount, 2);

  const auto later = MakeEqualityEvent({.id = "no_quests_yet"});
  EXPECT_THAT(Entry(*later).CurrentQuests, IsEmpty());
  EXPECT_EQ(Entry(*later).AvailableRewards, 0);
  SetRunningEvents({event, later});
  // An entry saved without quests gets the full list the next time its event is shown.
  Record().UpdateEventData(*later);
  EXPECT_EQ(Entry(*later).CurrentQuests.size(), 6u);
}

TEST_F(PlayerEqualityEventsTest, MatchStepsCountOnlyInTheEventsMatchesAndForJoinedEntries) {
  const auto joined = Joined({.id = "joined"});
  const auto watched = MakeEqualityEvent({.id = "watched"});
  SetRunningEvents({joined, watched});
  Record().UpdateEventData(*watched);
  // One step of every kind that a match can give. The video is left out because it is counted
  // outside matches too.
  const auto step = [] {
    Record().OnCardsCasted();
    Record().OnCardsMerged();
    Record().OnBossKilled();
    Record().OnMatchEnded(false);
  };

  Game::SetGameMode(GameModeType::PVP);
  step();
  Record().OnAdWatched();
  EXPECT_EQ(Counts(Entry(*joined)), std::vector({0, 0, 0, 1, 0, 0})) << "only the video counts outside the event";

  Game::SetGameMode(GameModeType::EQUALITY);
  step();
  // Cast is only at 1 of 2, so the quest that waits for all the others stays at 0. The other four
  // are complete, which gives the 4 rewards below.
  EXPECT_EQ(Counts(Entry(*joined)), std::vector({1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(Counts(Entry(*watched)), std::vector({0, 0, 0, 0, 0, 0})) << "an entry not paid for counts nothing";
  EXPECT_EQ(Entry(*joined).AvailableRewards, 4);
  EXPECT_EQ(SavedFile()->Events.at(0).Quests->at(4).CurrentAmount, 1) << "the match end saves";
}

TEST_F(PlayerEqualityEventsTest, TheLastQuestCompletesTheAllQuestsOneAndTakingARewardRecounts) {
  const auto event = Joined();
  auto& entry = Entry(*event);
  Owner listener;
  std::vector<int> badges;
  PlayerEqualityEvents::OnQuestRewardTaken.Connect(
      listener, [&](const PlayerEqualityEvents::EventData& taken) { badges.push_back(taken.AvailableRewards); });

  Game::SetGameMode(GameModeType::EQUALITY);
  Record().OnCardsCasted();
  Record().OnCardsCasted();
  Record().OnCardsMerged();
  Record().OnBossKilled();
  Record().OnAdWatched();
  // The played game is still missing here, so the match end is what completes both that quest and
  // the one waiting for it.
  EXPECT_FALSE(entry.CurrentQuests[5]->IsComplete());
  Record().OnMatchEnded(false);
  EXPECT_TRUE(entry.CurrentQuests[5]->IsComplete()) << "the others are all complete";
  EXPECT_EQ(entry.AvailableRewards, 6);

  Progress& cast = *entry.CurrentQuests[0];
  cast.RewardTaken();
  // Marking the progress alone does not tell the record. This call recounts the rewards from 6 to
  // 5, tells the listeners and saves.
  Record().OnQuestTaken(cast);
  // It shares the template of the cast quest but belongs to no entry. The record must recognise
  // the progress object itself, or this call would add a second badge.
  Progress stranger(Quests::Database::EqualityQuests[0]);
  Record().OnQuestTaken(stranger);
  EXPECT_EQ(entry.AvailableRewards, 5);
  EXPECT_THAT(badges, ElementsAre(5)) << "a quest of no entry tells nobody";
  EXPECT_TRUE(SavedFile()->Events.at(0).Quests->at(0).RewardTaken);
}

TEST_F(PlayerEqualityEventsTest, AResultMakesAnEntryWhenThereIsNoneAndIsTheBestTimeShown) {
  const auto event = MakeEqualityEvent();
  // A result of 0 still makes the entry, with its 5 games, but does not count as having a result.
  // Quests are not filled in this way; that takes UpdateEventData.
  Record().PlayerSetsResult(*event, 0);
  ASSERT_THAT(Ids(), ElementsAre("eq_1"));
  EXPECT_FALSE(Entry(*event).PlayerHasResult());
  EXPECT_THAT(Entry(*event).CurrentQuests, IsEmpty());
  EXPECT_EQ(Entry(*event).GamesCount, 5);

  EqualityEventScreen::SelectedEvent = event;
  Record().PlayerSetsResult(*event, 125);
  EXPECT_TRUE(Entry(*event).PlayerHasResult());
  EXPECT_EQ(EqualityEventScreen::SelectedEventScore(), 125);
  event->PlayerData = std::make_shared<EventPlayer>();
  // The score shown is the higher of the player's own 125 and the 140 from the board.
  event->PlayerData->Score = 140;
  EXPECT_EQ(EqualityEventScreen::SelectedEventScore(), 140) << "another device's better time, from the board";
  // The end screen counts the run that it ends: a best below the time just shown would be no best.
  for (const auto& [run, best] : {std::pair(60.0f, "02:20"), std::pair(201.5f, "03:21")}) {
    Game::GameTime = run;
    // The text takes the larger of the run and the best of 140 seconds. A run of 60 leaves 140,
    // which is 02:20, while 201.5 beats it and shows as 03:21 with the fraction cut off.
    EXPECT_EQ(Interface::BestTimeAfterThisRunText(), best) << run;
  }
  // With no event selected there is no earlier best, and the game time is still 201.5 from the
  // last round, so the run stands alone.
  EqualityEventScreen::SelectedEvent = nullptr;
  EXPECT_EQ(Interface::BestTimeAfterThisRunText(), "03:21") << "a first run is its own best";
  Game::GameTime = 0;
  EXPECT_EQ(EqualityEventScreen::SelectedEventScore(), 0);
}

}  // namespace
