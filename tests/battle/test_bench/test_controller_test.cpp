/*
 * Plays whole matches from the test bench in a headless run of the game and checks what the
 * bench's settings turn into. A test writes its settings to the one TestController, begins a mode
 * through Start and reads the static Game state; for another match it goes through Finish, which
 * brings the bench back. The bench refuses to start anything until kStartGuard has passed since it
 * was shown, so the fixture and Finish both wait that long. BenchPanels builds on the same fixture
 * for the resource and chest panels, whose buttons change the player's data or open a reward.
 */
#include "battle/test_bench/test_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/test_bench/mythical_chest_tester.h"
#include "battle/test_bench/resource_tester.h"
#include "battle/waves/wave_controller.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "modifiers/buffs/buff.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/effect_data.h"
#include "modifiers/skills/in_game_skills.h"
#include "modifiers/skills/player_skills.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"

namespace {

using enum CardType;
using SkillSystem::EffectType;
using SkillSystem::InGameSkills;

// With the logo skipped and the bench named as the tool, the fixture has nothing to tap through
// and only waits for the bench's PVP button.
RunOptions BenchOptions() {
  RunOptions options{.profile = "veteran"};
  options.game.skipLogo = true;
  options.game.tool = "test-bench";
  return options;
}

// The player's saved files and preferences, by path, with their bytes. Logs and analytics are not part of them, nor
// the played minutes, which the clock advances wherever the player is.
std::map<std::string, std::string> SavesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    // Names are relative to the folder, so that two snapshots can be compared key by key.
    if (!entry.is_regular_file() || !(name.starts_with("data/") || name == "preferences.json")) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string kept;
    // Goes line by line to leave out just the lines with the played time and keep the rest of
    // their file. An entry is made only when a line is kept, so a file without any other line does
    // not appear in the map.
    for (std::istringstream lines(bytes.str()); std::getline(lines, kept);) {
      if (kept.find("\"SESSIONS_TIME\"") == std::string::npos) files[name] += kept + "\n";
    }
  }
  return files;
}

// HeadlessRun is built first, with the bench options, so the constructor's body can already wait
// on the running game.
class TestBench : public testing::Test, public HeadlessRun {
 protected:
  TestBench() : HeadlessRun(BenchOptions()) {
    // EXPECT and not ASSERT, because a fatal assertion returns from its function with a value and
    // cannot be used in a constructor.
    EXPECT_TRUE(WaitUntil([] { return FindVisible("test_bench/pvp").has_value(); }, 20));
    Wait(TestController::kStartGuard);
  }

  void TearDown() override { Close(); }

  static TestController& Bench() { return *TestController::Instance; }

  // Takes the mode as a member pointer, so that a test can loop over several modes. A match counts
  // as begun once the game says so and the bench has hidden itself. A failed ASSERT in here leaves
  // only this helper, and the calling test goes on with its next line.
  void Start(void (TestController::*play)()) {
    (Bench().*play)();
    ASSERT_TRUE(WaitUntil([] { return Game::GameStarted && !Bench().IsShown(); }, 5));
  }

  // Loses the match, leaves the end screen and waits until the bench takes starts again.
  void Finish() {
    Game::Loss();
    ASSERT_TRUE(WaitUntil([] { return FindVisible("result/continue").has_value(); }, 10));
    Wait(1);
    Tap("result/continue");
    ASSERT_TRUE(WaitUntil([] { return Bench().IsShown() && !Game::GameField->IsActive(); }, 10));
    // The guard counts anew when the bench comes back. Without this wait the next Start would be
    // refused and run into its limit of 5 seconds.
    Wait(TestController::kStartGuard);
  }

  // Keeps the order of the hand and gives the public level, which is the numbering the bench's own
  // settings use: a card set as {FIRE, 2} comes back as (FIRE, 2).
  static std::vector<std::pair<CardType, int>> HandOf(const Player& participant) {
    std::vector<std::pair<CardType, int>> hand;
    for (const GameCardData& card : participant.Cards) hand.emplace_back(card.Type(), card.CardData->PublicLevel());
    return hand;
  }

  // An empty cell gives 0. Levels on the field start at 1, so one number tells both whether a card
  // is there and how high it is.
  static int FieldLevelAt(const FieldSide& side, int cell) {
    const Cell& at = *side.Cells().at(cell);
    return at.Card ? at.FieldLevel : 0;
  }
};

TEST_F(TestBench, APvpMatchPlaysTheChosenDecksHeroesAndFields) {
  TestController& bench = Bench();
  bench.playerHero = HeroType::DRUID;
  bench.playerHeroLevel = 3;
  bench.playerHeroInvincible = true;
  bench.playerHandCards = {{FIRE, 2}, {WIND, 1}, {ICE, 4}, {ARROW, 1}, {POISON, 1}};
  bench.playerField = {};
  // Level 9 comes back as 6 and level 0 as 1 in the checks below. ICE and WIND are both in the
  // hand above, without which their cells would stay empty.
  bench.playerField[7] = {.HasCard = true, .Type = ICE, .FieldLevel = 9};
  bench.playerField[0] = {.HasCard = true, .Type = WIND, .FieldLevel = 0};
  bench.enemyHero = HeroType::EXPLODER;
  // A card given without a level is expected at level 1.
  bench.enemyHandCards = {{SCROLL}, {NET}, {ARROW}, {WIND}, {ICE, 5}};
  bench.enemyField = {};
  bench.enemyField[14] = {.HasCard = true, .Type = ICE, .FieldLevel = 3};
  bench._setDeckCrit = true;
  bench._deckCrit = 250;
  Start(&TestController::PlayPVP);

  EXPECT_TRUE(Game::IsTestGame);
  EXPECT_EQ(Game::GameMode, GameModeType::PVP);
  EXPECT_THAT(HandOf(*Game::Player), testing::ElementsAre(std::pair(FIRE, 2), std::pair(WIND, 1), std::pair(ICE, 4),
                                                          std::pair(ARROW, 1), std::pair(POISON, 1)));
  EXPECT_THAT(HandOf(*Game::Enemy), testing::ElementsAre(std::pair(SCROLL, 1), std::pair(NET, 1), std::pair(ARROW, 1),
                                                         std::pair(WIND, 1), std::pair(ICE, 5)));
  const FieldSide& mine = *Game::GameField->PlayerSide;
  const FieldSide& theirs = *Game::GameField->EnemySide;
  EXPECT_EQ(mine.Hero->CurrentHero->Hero.Type(), HeroType::DRUID);
  EXPECT_EQ(mine.Hero->CurrentHero->PublicLevel(), 3);
  EXPECT_EQ(theirs.Hero->CurrentHero->Hero.Type(), HeroType::EXPLODER);
  EXPECT_TRUE(mine.Hero->IsInvincible);
  EXPECT_FALSE(theirs.Hero->IsInvincible);
  // Field levels are held to 1..6.
  EXPECT_EQ(FieldLevelAt(mine, 7), 6);
  EXPECT_EQ(FieldLevelAt(mine, 0), 1);
  EXPECT_EQ(FieldLevelAt(theirs, 14), 3);
  // Counts the occupied cells of the whole side, so a card outside cells 7 and 0 would be noticed
  // too.
  EXPECT_EQ(std::ranges::count_if(mine.Cells(), [](const Cell* cell) { return cell->Card != nullptr; }), 2);
  EXPECT_EQ(Game::PlayerDeckOverride->ConstantCrit, 250);
}

TEST_F(TestBench, RandomOpponentCardsLeaveItsFieldEmpty) {
  Bench().enemyRandomCards = true;
  // With the chosen hand emptied, the five cards found below can only come from the random choice.
  // It also shows that a short hand does not stop the start in this case.
  Bench().enemyHandCards.clear();
  Start(&TestController::PlayPVE);
  EXPECT_EQ(Game::Enemy->Cards.size(), 5u);
  EXPECT_TRUE(std::ranges::none_of(Game::GameField->EnemySide->Cells(), [](const Cell* cell) { return cell->Card; }));
}

TEST_F(TestBench, SkillsGoToBothSidesButToNoOpponentInASoloMode) {
  TestController& bench = Bench();
  bench.playerSkills = {{EffectType::StartManaIncrease, 2}};
  bench.enemySkills = {{EffectType::StartManaIncrease, 1}};
  Start(&TestController::PlayPVP);
  // The sides have the same skill at levels 2 and 1, so the opponent's mana must lie above 0 and
  // below the player's. Equal amounts would mean that one list had gone to both.
  const int playerMana = InGameSkills::Of(*Game::Player).GetInitialManaAmount(0);
  EXPECT_GT(playerMana, 0);
  EXPECT_GT(InGameSkills::Of(*Game::Enemy).GetInitialManaAmount(0), 0);
  EXPECT_LT(InGameSkills::Of(*Game::Enemy).GetInitialManaAmount(0), playerMana);
  Finish();

  // No skills are set again here, so the settings of the first match still apply. The opponent's 0
  // therefore means that its skill was left out, not that none was chosen.
  for (void (TestController::*play)() : {&TestController::PlayRL, &TestController::PlayEquality}) {
    Start(play);
    EXPECT_GT(InGameSkills::Of(*Game::Player).GetInitialManaAmount(0), 0);
    EXPECT_EQ(InGameSkills::Of(*Game::Enemy).GetInitialManaAmount(0), 0);
    Finish();
  }
}

TEST_F(TestBench, ARogueLikeMatchHandsOutTheBuffs) {
  Bench()._buffs = {BuffSystem::BuffType::WINNER, BuffSystem::BuffType::AGILITY};
  Start(&TestController::PlayRL);
  std::vector<BuffSystem::BuffType> given;
  for (const auto& buff : BuffSystem::BuffsController::Instance->CurrentBuffs(*Game::Player))
    given.push_back(buff->Type());
  // The order does not matter, but the number does: a buff handed out twice would fail here.
  EXPECT_THAT(given, testing::UnorderedElementsAre(BuffSystem::BuffType::WINNER, BuffSystem::BuffType::AGILITY));
}

TEST_F(TestBench, NothingStartsWithinASecondOfOpeningOrWithAShortHand) {
  // Showing the bench again restarts the guard that the fixture had waited out. The call after 0.9
  // seconds comes too early, and the check 0.5 seconds later, past the end of the guard, shows
  // that the start was dropped and not just put off.
  Bench().Show();
  Wait(0.9f);
  Bench().PlayPVP();
  Wait(0.5f);
  EXPECT_FALSE(Game::GameStarted);

  Wait(1);
  Bench().playerHandCards.pop_back();
  Bench().PlayEquality();
  Wait(0.5f);
  EXPECT_FALSE(Game::GameStarted);
  // The player's hand is whole again, so the next refusal can only be due to the opponent's two
  // cards.
  Bench().playerHandCards.push_back({FIRE});
  Bench().enemyHandCards.resize(2);
  Bench().PlayPVP();
  Wait(0.5f);
  EXPECT_FALSE(Game::GameStarted);
  // A solo mode has no opponent to need a hand.
  Bench().PlayRL();
  EXPECT_TRUE(WaitUntil([] { return Game::GameStarted; }, 2));
}

TEST_F(TestBench, ACellWhoseCardIsNotInTheHandStaysEmptyAndTheMatchGoesOn) {
  Bench().playerField = {};
  // The bench's own hand is left as it is; it holds FIRE but not DRAGON. Neither cell names a
  // level, so the one that is filled gets level 1.
  Bench().playerField[3] = {.HasCard = true, .Type = DRAGON};
  Bench().playerField[4] = {.HasCard = true, .Type = FIRE};
  Start(&TestController::PlayPVP);
  EXPECT_EQ(FieldLevelAt(*Game::GameField->PlayerSide, 3), 0);
  EXPECT_EQ(FieldLevelAt(*Game::GameField->PlayerSide, 4), 1);
  Wait(1);
  EXPECT_TRUE(Game::GameStarted);
}

TEST_F(TestBench, AnUnknownSkillIsSkipped) {
  // The cast makes a value that names no effect. It must neither stop the match from starting nor
  // cost the player the valid skill before it.
  Bench().playerSkills = {{EffectType::StartManaIncrease, 1}, {static_cast<EffectType>(999), 1}};
  Start(&TestController::PlayPVP);
  EXPECT_GT(InGameSkills::Of(*Game::Player).GetInitialManaAmount(0), 0);
}

TEST_F(TestBench, ItsTabStaysOffTheMatchAndItsEndScreenAndBringsTheBenchBackAfterwards) {
  Start(&TestController::PlayPVP);
  EXPECT_FALSE(FindVisible("bench_tab"));
  Game::Loss();
  ASSERT_TRUE(WaitUntil([] { return FindVisible("result/continue").has_value(); }, 10));
  Wait(1);
  EXPECT_FALSE(FindVisible("bench_tab"));
  Tap("result/continue");
  ASSERT_TRUE(WaitUntil([] { return Bench().IsShown() && !Game::GameField->IsActive(); }, 10));
  // The match is over by now, so hiding the bench is what brings up its tab.
  Bench().Hide();
  ASSERT_TRUE(WaitUntil([] { return FindVisible("bench_tab").has_value(); }, 2));
  Tap("bench_tab");
  EXPECT_TRUE(Bench().IsShown());
}

TEST_F(TestBench, MatchesWithHandPickedDecksLeaveEverySaveFileAsItWas) {
  // Whatever is saved in these two seconds belongs to the first snapshot and is not put down to
  // the matches.
  Wait(2);
  const auto before = SavesIn(DataPath());
  Bench().playerHandCards = {{FIRE}, {WIND}, {ICE}, {ARROW}, {POISON}};
  for (void (TestController::*play)() :
       {&TestController::PlayPVE, &TestController::PlayPVP, &TestController::PlayRL, &TestController::PlayEquality}) {
    Start(play);
    // Waves come and go, monsters die, cards merge and mana is spent.
    Wait(45);
    Finish();
  }
  // Gives saving that lags behind the last match time to reach the disk, so that the second
  // snapshot catches it.
  Wait(5);
  const auto after = SavesIn(DataPath());
  std::vector<std::string> changed;
  // This direction finds new and altered files, and the comparison of sizes below finds deleted
  // ones. Gathering the names first lets a failure list all the changed files at once.
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name) || before.at(name) != bytes) changed.push_back(name);
  }
  EXPECT_THAT(changed, testing::IsEmpty());
  EXPECT_EQ(after.size(), before.size());
}

class BenchPanels : public TestBench {
 protected:
  BenchPanels() { Wait(2); }

  // Opens the panel by its button on each call, because the panel's add buttons close it. The cast
  // to a reference throws if the node found is of another type, so no null check is needed.
  ResourceTester& Resources() {
    Tap("test_bench/resources");
    return dynamic_cast<ResourceTester&>(*FindUnclipped("resource_tester"));
  }
};

TEST_F(BenchPanels, TheResourcePanelHandsOutWhatIsTypedAndClosesAfterwards) {
  const int rating = PlayerData::Rank->Points;
  const int skillPoints = PlayerData::Skills->Points;
  struct Case {
    const char* button;
    const char* typed;
  };
  // Text that is empty or no number adds nothing but closes the panel all the same. Of the four
  // rounds only "25" and "4" count, which gives the sums checked after the loop.
  for (const Case& c : {Case{"rating", "25"}, {"rating", "lots"}, {"skill_points", "4"}, {"skill_points", ""}}) {
    ResourceTester& panel = Resources();
    // In the second round this shows that the 25 typed before is gone.
    EXPECT_EQ(panel._rating.Text(), "0");
    (std::string_view(c.button) == "rating" ? panel._rating : panel.skillPoints).SetText(c.typed);
    Tap(fmt::format("resource_tester/add_{}", c.button));
    EXPECT_FALSE(FindVisible("resource_tester/close")) << c.button << " " << c.typed;
  }
  EXPECT_EQ(PlayerData::Rank->Points, rating + 25);
  EXPECT_EQ(PlayerData::Skills->Points, skillPoints + 4);
}

TEST_F(BenchPanels, StarsMayComeFromTheMoneyboxAndTheToggleStartsOff) {
  const auto& pass = *PlayerData::SeasonPass;
  // Joins level and stars into one number, so that a change shows even if a new level sets the
  // stars back: 998 stars at level 3 make 3998, and 3 stars at level 4 make 4003.
  const int stars = pass.Stars + 1000 * pass.CurrentLevel;
  ResourceTester& panel = Resources();
  panel._stars.SetText("5");
  Tap("resource_tester/from_moneybox");
  EXPECT_TRUE(panel._fromMoneybox.IsOn());
  Tap("resource_tester/add_stars");
  EXPECT_NE(pass.Stars + 1000 * pass.CurrentLevel, stars);
  // The checks below use the reference from the first opening, so they rely on the panel being the
  // same node when it opens again.
  Resources();
  EXPECT_FALSE(panel._fromMoneybox.IsOn());
  EXPECT_EQ(panel._stars.Text(), "0");
}

TEST_F(BenchPanels, ADayMoreMakesTodaysDailyRewardDueAgain) {
  // Today's reward must already be taken in the profile, or the check after the added day would
  // prove nothing.
  ASSERT_FALSE(DailyRewards::DailyRewardsManager::MainRewards.CanTakeReward());
  Resources();
  Tap("resource_tester/add_day");
  EXPECT_TRUE(DailyRewards::DailyRewardsManager::MainRewards.CanTakeReward());
  EXPECT_FALSE(FindVisible("resource_tester/close"));
}

TEST_F(BenchPanels, TheChestPanelGrantsTheMythicalChestInThreeWays) {
  for (const auto& [button, shown] : {std::pair("open_as_event_prize", "chest"), {"event_reward", "event_reward"}}) {
    Tap("test_bench/chest");
    Tap(fmt::format("chest_tester/{}", button));
    EXPECT_FALSE(FindVisible("chest_tester/close"));
    EXPECT_TRUE(WaitUntil([&] { return FindVisible(shown).has_value(); }, 3)) << button;
    // A reward window is up at this point, so the game is restarted to get back to the bench. The
    // wait for the PVP button is repeated here because the fixture's constructor does not run
    // again.
    Restart();
    ASSERT_TRUE(WaitUntil([] { return FindVisible("test_bench/pvp").has_value(); }, 20));
    Wait(2);
  }
  Tap("test_bench/chest");
  Tap("chest_tester/season_pass_reward");
  EXPECT_TRUE(WaitUntil([] { return FindVisible("open_chest").has_value(); }, 5));
}

}  // namespace
