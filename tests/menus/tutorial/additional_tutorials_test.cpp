#include <array>

#include "battle/game.h"
#include "battle/match_making.h"
#include "core/files.h"
#include "gamedata/player_data.h"
#include "harness/inspection.h"
#include "harness/matches.h"
#include "harness/tutorial_hand.h"
#include "menus/collection/cards_menu.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/collection_rune.h"
#include "progression/crafting/ui/runes_menu.h"
#include "progression/daily/daily_rewards_manager.h"
#include "services/network_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using Tutorial = TutorialController;

// What the walks wait for after each step, with room for the hand to fade in.
constexpr float kNextStep = 1.5f;

MainPlayerData::PlayerCrafting& Crafting() { return *PlayerData::Crafting; }
int Count(int rune) { return RunesMenu::Instance->GetCollectionRuneById(rune)->count; }

// A player back after the first match and the tour of the menus, on the menu with nothing open.
class AdditionalTutorialsTest : public GameTest {
 protected:
  AdditionalTutorialsTest() : GameTest("newcomer") { ReachTheMenu(); }

  void ReachTheMenu() {
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
  }

  // The hand rests on that node, or follows it.
  static bool HandOn(std::string_view path) {
    const std::optional<HandGesture> hand = ShownGesture();
    const Node* node = FindUnclipped(path);
    return hand && !hand->to && node && glm::distance(hand->from, node->CanvasPosition()) < 1;
  }
  [[nodiscard]] bool WaitForHandOn(std::string_view path) {
    return WaitUntil([path] { return HandOn(path); }, kNextStep);
  }
  static bool Blocked(std::string_view path) {
    const auto found = FindVisible(path);
    return found && !PointReaching(*found);
  }
  void TapAndWait(std::string_view path) {
    Tap(path);
    Wait(kNextStep);
  }
  // Does what the hand shows, which must be on that node.
  void Follow(std::string_view path) {
    ASSERT_TRUE(WaitForHandOn(path)) << "the hand is not on " << path;
    FollowHand(*this, 0);
    Wait(kNextStep);
  }

  void StartRunesTutorial() {
    Tutorial::AdditionalTutorialQueued = true;
    Tutorial::CancelledOrFinishedPVEGame();
    Wait(1);
    TapAndWait("tab_runes");
  }
  // The first half of the runes tutorial, up to the card of the craft, taken.
  void CraftTheCard() {
    for (const int rune : Tutorial::runeIdValues) Follow(fmt::format("rune_{}", rune));
    Follow("crafting_table/craft");
    ASSERT_TRUE(WaitUntil([] { return Crafting().CraftingCompleted; }, 12));
    Follow("crafting_table/receive");
    TapThroughChestScreen();
    Wait(kNextStep);
  }

  void StartDailyRewardsTutorial() {
    Tutorial::DailyRewardsTutorialQueued = true;
    Tutorial::CancelledOrFinishedSoloGame();
    Wait(1);
  }

  void OpenCollection() {
    ScrollingMenu::Instance->OpenCardsMenu();
    Wait(1);
  }
};

TEST_F(AdditionalTutorialsTest, ANewPlayerHoldsWhatTheRunesAndSkillsTutorialsAskFor) {
  const Crafting::Database& content = *Crafting::Controller::Database;
  const auto runeAt = [&content](int place) -> const Crafting::Rune& { return content.Runes.at(place); };
  const Crafting::Recipe* recipe = content.FindRecipe(
      {&runeAt(Tutorial::runeIdValues[0]), &runeAt(Tutorial::runeIdValues[1]), &runeAt(Tutorial::runeIdValues[2])});
  ASSERT_NE(recipe, nullptr) << "the runes to place make a card";
  EXPECT_TRUE(Crafting().IsUnlocked(*recipe)) << "and the card is shown before the craft";
  EXPECT_TRUE(Crafting().HasRunesFor(*recipe));
  EXPECT_GE(PlayerData::Coins, recipe->CraftCost);

  const Crafting::Rune& toDestroy = runeAt(Tutorial::RuneForDestroyId);
  EXPECT_GE(Crafting().GetRuneCount(toDestroy), 5);
  EXPECT_GE(Crafting().Blanks + 5 * toDestroy.BlanksForDestroying,
            runeAt(Tutorial::RuneForCraftId).BlanksNeededForCrafting);

  const SkillSystem::PlayerSkills& skills = *PlayerData::Skills;
  EXPECT_TRUE(skills.CanLevelUpSkill(skills.Skills.front()->Skill));
}

// The runes that a co-op match's end starts keep the pages still, also once the menu is back from the match: a swipe
// away from the runes would leave the player on a page whose bar is locked.
TEST_F(AdditionalTutorialsTest, TheRunesThatFollowACoOpMatchKeepTheMenuOnItsPage) {
  Tutorial::AdditionalTutorialQueued = true;
  StartMatch(*this, GameModeType::PVE);
  ASSERT_TRUE(WaitUntil(Game::IsPlaying, 20));
  Game::Loss();
  LeaveEndScreen(*this);
  ASSERT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 10));
  Wait(kNextStep);
  ASSERT_TRUE(Tutorial::IsActive);

  FollowHand(*this, kNextStep);
  Wait(kNextStep);
  const int page = ScrollingMenu::Instance->CurrentPage();
  Drag(Vec2{80, 640}, Vec2{620, 640});
  Wait(1);
  EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), page);
  EXPECT_TRUE(WaitForHandOn("rune_0")) << "the runes page is still there to place the first rune";
}

// A chest that opens in the middle of a step, bought before and paid late say, is not the tutorial's: the step's hand
// is still there once the chest is closed.
TEST_F(AdditionalTutorialsTest, AChestThatIsNotTheTutorialsLeavesTheStepsHand) {
  StartRunesTutorial();
  ASSERT_TRUE(WaitForHandOn("rune_0"));
  OpenChestManager::Instance->OpenChest(ChestsManager::UsualChest());
  ASSERT_TRUE(WaitUntil([] { return FindVisible("open_chest").has_value(); }, 2));
  TapThroughChestScreen();
  ASSERT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 5));
  EXPECT_TRUE(WaitForHandOn("rune_0"));
  Follow("rune_0");
  EXPECT_EQ(Tutorial::CurrentRuneNumber, 1);
}

TEST_F(AdditionalTutorialsTest, TheRunesGoOnTheTableInTheirOrderAndTheCraftIsReadyAfterTenSeconds) {
  StartRunesTutorial();
  ASSERT_TRUE(WaitForHandOn("rune_0"));
  TapAndWait("rune_2");
  EXPECT_EQ(Count(2), 1) << "a rune out of its turn stays in the collection";
  EXPECT_TRUE(HandOn("rune_0"));
  Follow("rune_0");
  TapAndWait("rune_3");
  EXPECT_EQ(Count(3), 1);
  Follow("rune_2");
  Follow("rune_3");
  EXPECT_EQ(Tutorial::CurrentRuneNumber, -1);

  ASSERT_TRUE(WaitForHandOn("crafting_table/craft"));
  EXPECT_TRUE(Blocked("crafting_table/reset")) << "the runes cannot be taken back off the table";
  Follow("crafting_table/craft");
  EXPECT_TRUE(Crafting().IsCrafting());
  EXPECT_TRUE(Blocked("crafting_table/cancel")) << "a cancelled craft would keep the runes";

  Wait(9.5f - kNextStep);
  EXPECT_FALSE(Crafting().CraftingCompleted);
  EXPECT_FALSE(ShownGesture()) << "the result is not pointed at before it is there";
  ASSERT_TRUE(WaitUntil([] { return HandOn("crafting_table/receive"); }, 4));
  EXPECT_TRUE(Crafting().CraftingCompleted);
  EXPECT_FALSE(Blocked("crafting_table/receive"));

  Follow("crafting_table/receive");
  EXPECT_TRUE(Tutorial::TakingCraftResult);
  TapThroughChestScreen();
  EXPECT_TRUE(WaitForHandOn("open_recipes"));
  EXPECT_FALSE(Tutorial::TakingCraftResult);
}

// A clock set back a day under the tutorial's craft of ten seconds stretched it by that day, with every button locked;
// a craft's start later than now counts from now, as it does when it is read so from its file.
TEST_F(AdditionalTutorialsTest, TheTutorialsCraftEndsInItsSecondsThoughTheClockIsSetBack) {
  StartRunesTutorial();
  for (const int rune : Tutorial::runeIdValues) Follow(fmt::format("rune_{}", rune));
  Follow("crafting_table/craft");
  ASSERT_TRUE(Crafting().IsCrafting());
  MoveCalendar(TimeSpan::FromHours(-24));
  ASSERT_TRUE(WaitUntil([] { return Crafting().CraftingCompleted; }, 12)) << Crafting().GetCraftDuration() << " s left";
  EXPECT_TRUE(WaitForHandOn("crafting_table/receive"));
  EXPECT_LE(Crafting().CraftingStartDate, DateTime::Now());
}

TEST_F(AdditionalTutorialsTest, FiveRunesAreBrokenAndOneIsMadeBeforeTheSoloRun) {
  StartRunesTutorial();
  CraftTheCard();
  Follow("open_recipes");
  Follow("recipes_page/back");
  Follow("destroy_tab");

  for (int placed = 1; placed < 5; ++placed) {
    Follow("rune_4");
    EXPECT_EQ(Tutorial::RuneForDestroyAmount, placed);
  }
  EXPECT_TRUE(HandOn("rune_4")) << "four runes are not yet enough";
  EXPECT_TRUE(Blocked("destroying_table/destroy"));
  Follow("rune_4");
  Follow("destroying_table/destroy");
  EXPECT_EQ(Crafting().GetRuneCount(Crafting::Controller::Database->Runes.at(4)), 0);

  Follow("make_tab");
  TapAndWait("rune_6");
  EXPECT_TRUE(HandOn("rune_5")) << "only the rune asked for is chosen";
  Follow("rune_5");
  Follow("rune_crafting_table/craft");
  EXPECT_EQ(Count(5), 1);

  TapAndWait("tab_fight");
  TapAndWait("rogue");
  EXPECT_FALSE(Tutorial::IsActive);
  EXPECT_TRUE(Tutorial::DailyRewardsTutorialQueued);
  EXPECT_TRUE(ScrollingMenu::CanScroll);
}

// The card-crafting table is the player's until the runes walk begins, and whatever the player left there the walk goes
// on from, to the craft's card and the recipes. Left unmended, each of these left the hand on a rune that the table
// would not take, or on a craft button that did nothing, with every other button locked.
enum class LeftOnTheTable { ARuneOfNoRecipe, ACraftOfTheRecipe, NothingButTheRecipesRunesUsedUp };

class RunesWalkFromTheTableTest : public AdditionalTutorialsTest, public testing::WithParamInterface<LeftOnTheTable> {};

std::string NameOf(const testing::TestParamInfo<LeftOnTheTable>& left) {
  constexpr std::array names = {"ARuneOfNoRecipe", "ACraftOfTheRecipe", "TheRecipesRunesUsedUp"};
  return names.at(static_cast<std::size_t>(left.param));
}

INSTANTIATE_TEST_SUITE_P(Left, RunesWalkFromTheTableTest,
                         testing::Values(LeftOnTheTable::ARuneOfNoRecipe, LeftOnTheTable::ACraftOfTheRecipe,
                                         LeftOnTheTable::NothingButTheRecipesRunesUsedUp),
                         NameOf);

TEST_P(RunesWalkFromTheTableTest, TheCardCraftGoesOnFromIt) {
  const auto& runes = Crafting::Controller::Database->Runes;
  TapAndWait("tab_runes");
  switch (GetParam()) {
    case LeftOnTheTable::ARuneOfNoRecipe:
      TapAndWait(fmt::format("rune_{}", Tutorial::RuneForDestroyId));
      ASSERT_FALSE(FindVisible("crafting_table/slot_0/hint")) << "the rune lies on the table";
      break;
    case LeftOnTheTable::ACraftOfTheRecipe:
      for (const int rune : Tutorial::runeIdValues) TapAndWait(fmt::format("rune_{}", rune));
      TapAndWait("crafting_table/craft");
      ASSERT_TRUE(Crafting().IsCrafting());
      break;
    case LeftOnTheTable::NothingButTheRecipesRunesUsedUp:
      for (const int rune : Tutorial::runeIdValues) {
        Crafting().RemoveRuneFromCollection(runes.at(rune), Crafting().GetRuneCount(runes.at(rune)));
      }
      break;
  }
  TapAndWait("tab_fight");

  StartRunesTutorial();
  for (int step = 0; step < 8 && !HandOn("open_recipes"); ++step) {
    if (FindVisible("open_chest")) {
      TapThroughChestScreen();
      Wait(kNextStep);
    } else {
      ASSERT_TRUE(WaitUntil([] { return ShownGesture().has_value(); }, 12)) << DescribeScene();
      FollowHand(*this, 0);
      Wait(kNextStep);
    }
  }
  EXPECT_TRUE(WaitForHandOn("open_recipes")) << DescribeScene();
  EXPECT_FALSE(Crafting().IsCrafting() || Crafting().CraftingCompleted) << "the craft's card was taken";
  EXPECT_TRUE(Tutorial::Steps.gotCraftResult);
}

// A player who broke some of the five runes and started again has them made up, so the step can still be done.
TEST_F(AdditionalTutorialsTest, TheRunesToBreakAreMadeUpToFiveForAPlayerWhoHasBrokenSome) {
  const Crafting::Rune& toBreak = Crafting::Controller::Database->Runes.at(Tutorial::RuneForDestroyId);
  StartRunesTutorial();
  CraftTheCard();
  Crafting().RemoveRuneFromCollection(toBreak, Crafting().GetRuneCount(toBreak) - 1);
  Follow("open_recipes");
  Follow("recipes_page/back");
  Follow("destroy_tab");
  for (int placed = 1; placed <= 5; ++placed) Follow("rune_4");
  Follow("destroying_table/destroy");
  EXPECT_EQ(Crafting().GetRuneCount(toBreak), 0);
  EXPECT_TRUE(HandOn("make_tab"));
}

// The last step of the first tour and of the runes ends its part, and leaves the menu free; without a connection no
// search starts, and the step must still be there when the player tries again.
TEST_F(AdditionalTutorialsTest, AModeButtonThatStartsNoSearchDoesNotEndItsStep) {
  struct Case {
    std::string_view button;
    const bool& step;
  };
  const std::array<Case, 2> cases = {
      {{"pve", Tutorial::Steps.pressedPveGameModeButton}, {"rogue", Tutorial::Steps.startedSolo}}};
  Tutorial::IsActive = true;
  for (const Case& tap : cases) {
    SCOPED_TRACE(tap.button);
    FailService("network");
    ASSERT_TRUE(WaitUntil([] { return !NetworkController::IsConnected(); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
    Tap(tap.button);
    EXPECT_FALSE(MatchMaking::Instance->IsSearching());
    EXPECT_FALSE(tap.step);

    RestoreService("network");
    ASSERT_TRUE(WaitUntil([] { return NetworkController::IsConnected(); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
    Tap(tap.button);
    EXPECT_TRUE(MatchMaking::Instance->IsSearching());
    EXPECT_TRUE(tap.step);
    MatchMaking::Instance->CancelSearch();
    Wait(1);
  }
}

// A solo search pressed on the fight page as it slides away to the runes starts the daily rewards' walk with the runes
// in front: the walk brings back the page that holds the button it points at.
TEST_F(AdditionalTutorialsTest, TheDailyRewardsWalkBringsBackTheFightPage) {
  Tutorial::DailyRewardsTutorialQueued = true;
  Tap("tab_runes");
  Wait(0.1f);
  Tap("rogue");
  ASSERT_TRUE(Tutorial::IsActive) << "a search start cancels first, and starts the walk";
  ASSERT_EQ(ScrollingMenu::Instance->CurrentPage(), ScrollingMenu::kRunes);
  ASSERT_TRUE(WaitUntil([] { return FindVisible("next_advice").has_value(); }, 2));
  Wait(0.6f);  // The window has opened.
  TapAndWait("cancel");
  ASSERT_FALSE(MatchMaking::Instance->IsSearching());

  EXPECT_EQ(ScrollingMenu::Instance->CurrentPage(), ScrollingMenu::kFight);
  Follow("open_daily_rewards");
  EXPECT_TRUE(WaitForHandOn("daily_rewards/day_1")) << DescribeScene();
}

TEST_F(AdditionalTutorialsTest, TheDailyRewardsCloseOnlyOnceTheirFirstDayIsTaken) {
  StartDailyRewardsTutorial();
  for (int i = 0; i < 3; ++i) {
    ScrollingMenu::SetScrollingState(true);
    Wait(0.15f);
    EXPECT_FALSE(ScrollingMenu::CanScroll) << "the menu cannot be swiped away while the window is awaited";
  }

  TapAndWait("open_daily_rewards");
  ASSERT_TRUE(WaitForHandOn("daily_rewards/day_1"));
  ASSERT_TRUE(Blocked("daily_rewards/close"));
  Tap(RequireVisible("daily_rewards/close").rect.Center());
  Wait(1);
  EXPECT_TRUE(FindVisible("daily_rewards/day_1")) << "a tap on the locked close button does nothing";

  Follow("daily_rewards/day_1");
  EXPECT_TRUE(DailyRewards::DailyRewardsManager::MainRewards.HasGotReward);
  Follow("daily_rewards/close");
  EXPECT_FALSE(Tutorial::IsActive);
  EXPECT_FALSE(Tutorial::DailyRewardsTutorialQueued);
  EXPECT_THAT(ReadFile(DataPath() / "attribution.jsonl"), testing::HasSubstr(R"("tutorial")"));
}

// The daily rewards open by themselves at the start of a day, and a player may take a day there before the walk: the
// walk then goes on from the open window, and past a first day that can no longer be taken, to the close button.
TEST_F(AdditionalTutorialsTest, TheDailyRewardsWalkGoesOnFromADayTakenBeforeIt) {
  using DailyRewards::DailyRewardsManager;
  TapAndWait("open_daily_rewards");
  TapAndWait("daily_rewards/day_1");
  ASSERT_TRUE(DailyRewardsManager::MainRewards.HasGotReward);

  for (const std::string_view day : {"the first day, taken today", "the second day, due and not taken"}) {
    SCOPED_TRACE(day);
    StartDailyRewardsTutorial();
    ASSERT_TRUE(Tutorial::IsActive);
    EXPECT_TRUE(WaitForHandOn("daily_rewards/close")) << "the walk knows the window that was open before it";
    Follow("daily_rewards/close");
    EXPECT_FALSE(Tutorial::IsActive);
    EXPECT_FALSE(FindVisible("daily_rewards"));
    if (day != "the first day, taken today") break;

    Restart();
    ReachTheMenu();
    DailyRewardsManager::SkipDays(1);
    ASSERT_EQ(DailyRewardsManager::MainRewards.CurrentReward, 1);
    ASSERT_TRUE(DailyRewardsManager::MainRewards.CanTakeReward());
    TapAndWait("open_daily_rewards");
  }
}

TEST_F(AdditionalTutorialsTest, TheSkillsTutorialEndsForGoodOnceTheEntrySkillIsLearnt) {
  OpenCollection();
  ASSERT_TRUE(Tutorial::SkillsTutorialActive);
  Follow("skills_tab");
  EXPECT_TRUE(Blocked("cards_tab")) << "the other tabs would close the tree";
  EXPECT_TRUE(Blocked("heroes_tab"));
  Follow("tree/damage");
  Follow("skill_panel/learn");
  EXPECT_FALSE(Tutorial::SkillsTutorialActive);
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
  EXPECT_FALSE(Blocked("cards_tab"));

  Restart();
  ReachTheMenu();
  OpenCollection();
  EXPECT_FALSE(Tutorial::SkillsTutorialActive);
  EXPECT_FALSE(ShownGesture());
}

// A chest bought from a window that came over the tree closes back onto the collection, which opens on its cards: the
// walk goes back to the skills tab, which the locks would otherwise keep shut. The panel cannot be closed under the
// hand.
TEST_F(AdditionalTutorialsTest, TheSkillsTutorialStartsAgainFromItsTabWhenTheTreeIsPutAway) {
  OpenCollection();
  Follow("skills_tab");
  ASSERT_TRUE(WaitForHandOn("tree/damage"));
  CardsMenu::Instance->OnPageOpened();
  EXPECT_TRUE(WaitForHandOn("skills_tab"));
  Follow("skills_tab");
  Follow("tree/damage");
  EXPECT_TRUE(Blocked("skill_panel/close"));
  Follow("skill_panel/learn");
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
  EXPECT_FALSE(Blocked("skill_panel/close"));
}

// The collection can open under a full screen or a window: the walk locks nothing and points nowhere until the player
// has closed them and sees the collection.
TEST_F(AdditionalTutorialsTest, TheSkillsTutorialWaitsForTheCollectionToComeInFront) {
  const std::array<std::pair<std::string_view, std::function<void()>>, 2> covers = {{
      {"season pass", [] { ScreenManager::Instance->ShowSeasonPassScreen(); }},
      {"card window", [] { PopupManager::Instance->ShowMenuCardWindow(PlayerData::AllCards.front(), false); }},
  }};
  for (const auto& [name, cover] : covers) {
    SCOPED_TRACE(name);
    ScrollingMenu::Instance->OpenFightMenu();
    Wait(1);
    cover();
    Wait(1);
    OpenCollection();
    ASSERT_TRUE(Tutorial::SkillsTutorialActive);
    Wait(kNextStep);
    EXPECT_FALSE(ShownGesture());
    ASSERT_FALSE(Blocked("close")) << "the cover can be closed";
    TapAndWait("close");
    EXPECT_TRUE(WaitForHandOn("skills_tab"));
    EXPECT_TRUE(Blocked("cards_tab"));
    if (name == covers.back().first) break;
    // Covered again before the tree opens: the walk lets go and waits once more.
    cover();
    Wait(kNextStep);
    EXPECT_FALSE(Blocked("close"));
    TapAndWait("close");
  }
  Follow("skills_tab");
  Follow("tree/damage");
  Follow("skill_panel/learn");
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
}

// A screen or a window can come over the open tree, as the season pass did from the top bar at the moment the walk
// began: the walk lets go, and once the cover is closed it takes the player again from the entry skill.
TEST_F(AdditionalTutorialsTest, TheSkillsTutorialLetsGoOfATreeThatIsCovered) {
  const std::array<std::pair<std::string_view, std::function<void()>>, 2> covers = {{
      {"season pass", [] { ScreenManager::Instance->ShowSeasonPassScreen(); }},
      {"card window", [] { PopupManager::Instance->ShowMenuCardWindow(PlayerData::AllCards.front(), false); }},
  }};
  OpenCollection();
  for (const std::string_view step : {"tree/damage", "skill_panel/learn"}) {
    for (const auto& [name, cover] : covers) {
      SCOPED_TRACE(fmt::format("{} over {}", name, step));
      if (!FindVisible("tree/damage")) Follow("skills_tab");
      if (step != "tree/damage") Follow("tree/damage");
      ASSERT_TRUE(WaitForHandOn(step));
      cover();
      Wait(kNextStep);
      EXPECT_FALSE(ShownGesture());
      ASSERT_FALSE(Blocked("close")) << "the cover can be closed";
      TapAndWait("close");
    }
  }
  if (!FindVisible("tree/damage")) Follow("skills_tab");
  Follow("tree/damage");
  Follow("skill_panel/learn");
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
  EXPECT_FALSE(Tutorial::SkillsTutorialActive);
}

// While the walk lets go under a cover, the player may open the tree as soon as the cover is gone, before the walk
// takes the menu again: it goes on from the open tree, where the hand on the skills tab would wait for good.
TEST_F(AdditionalTutorialsTest, TheSkillsTutorialGoesOnFromATreeOpenedWhileItLetGo) {
  OpenCollection();
  ASSERT_TRUE(WaitForHandOn("skills_tab"));
  PopupManager::Instance->ShowMenuCardWindow(PlayerData::AllCards.front(), false);
  Wait(kNextStep);
  ASSERT_FALSE(ShownGesture());
  Tap("close");
  ASSERT_TRUE(WaitUntil([] { return !PopupManager::AnyWindowIsActive && !Blocked("skills_tab"); }, 2));
  Tap("skills_tab");
  ASSERT_TRUE(WaitUntil([] { return FindVisible("tree/damage").has_value(); }, 1));
  EXPECT_TRUE(WaitForHandOn("tree/damage"));
  EXPECT_FALSE(HandOn("skills_tab"));
  Follow("tree/damage");
  Follow("skill_panel/learn");
  EXPECT_TRUE(PlayerData::Skills->TutorialCompleted);
}

TEST_F(AdditionalTutorialsTest, TheSkillsTutorialWaitsUntilTheEntrySkillCanBeLearntAndRunsOnce) {
  PlayerData::Skills->Points = 5;
  OpenCollection();
  EXPECT_FALSE(Tutorial::SkillsTutorialActive) << "without the points the step could never be done";
  Wait(1);
  EXPECT_TRUE(ScrollingMenu::CanScroll) << "nor is the menu held";

  PlayerData::Skills->Points = 40;
  ScrollingMenu::Instance->OpenFightMenu();
  OpenCollection();
  ASSERT_TRUE(Tutorial::SkillsTutorialActive);
  Follow("skills_tab");
  ASSERT_TRUE(WaitForHandOn("tree/damage"));
  Tutorial::StartSkillsTutorial();
  for (int i = 0; i < 3; ++i) {
    Wait(0.3f);
    EXPECT_TRUE(HandOn("tree/damage")) << "a second start does not begin the walk again";
  }
}

}  // namespace

// The walk's hand points at the first day of the main track, and the other tracks' tabs wait until it is over: one
// tapped on the way left the hand on a hidden day, with the window's close locked.
TEST_F(AdditionalTutorialsTest, TheDailyRewardsWalkKeepsTheMainTrackInFront) {
  StartDailyRewardsTutorial();
  Follow("open_daily_rewards");
  ASSERT_TRUE(WaitForHandOn("daily_rewards/day_1"));
  EXPECT_TRUE(Blocked("daily_rewards/tabs/Gems"));
  Follow("daily_rewards/day_1");
  Follow("daily_rewards/close");
  ASSERT_FALSE(Tutorial::IsActive);

  PopupManager::Instance->ShowDailyRewardsWindow();
  Wait(kNextStep);
  TapAndWait("daily_rewards/tabs/Gems");
  EXPECT_TRUE(FindVisible("daily_rewards/page_2"));
}
