#include "engine/scene/node.h"
#include "gamedata/player_data.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "menus/tutorial/tutorial_waits.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/crafting_table.h"
#include "progression/crafting/ui/runes_menu.h"
#include "progression/daily/daily_rewards_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"

// The three short walks after the main tutorial. Each step switches on the one button that it needs, points at it,
// waits for the player to use it, and gives the next step half a second.

using TutorialWaits::kPoll;
using TutorialWaits::PollUntil;
using enum TutorialElement;

namespace {

constexpr int kRunesToDestroy = 5;
// While the daily rewards are not open, the menu is kept from being swiped away this often.
constexpr float kDailyRewardsPoll = 0.1f;

// A player who broke some of the runes that the next step asks for and started again holds fewer than it needs, and
// would be left with every button locked: the step makes them up, as the tutorial's first run found them.
void MakeUpRunesToBreak() {
  const Crafting::Rune& toBreak = Crafting::Controller::Database->Runes.at(TutorialController::RuneForDestroyId);
  const int missing = kRunesToDestroy - PlayerData::Crafting->GetRuneCount(toBreak);
  if (missing > 0) PlayerData::Crafting->AddRuneToCollection(toBreak, missing, /*forceOverrideLimit=*/true);
}

bool CraftUnderWay() { return PlayerData::Crafting->IsCrafting() || PlayerData::Crafting->CraftingCompleted; }

// The table is the player's until the walk begins. A rune left on it takes the slot of one of the recipe's: the table,
// full with runes of no recipe, empties itself, and the collection, which gives it nothing more once the third rune
// is placed, leaves the craft without its recipe and the hand on a craft button that does nothing. Runes the player
// used or broke in the meantime are made up, as the walk's first run found them; and the table is the cards' one,
// whichever tab the player left open.
void PrepareTheCardsTable() {
  RunesMenu* page = RunesMenu::Instance;
  if (CraftingTable* table = page ? page->CardsCraftingTable() : nullptr) table->ResetTable(false);
  const auto& runes = Crafting::Controller::Database->Runes;
  for (const int id : TutorialController::runeIdValues) {
    const int needed = static_cast<int>(std::ranges::count(TutorialController::runeIdValues, id));
    const int missing = needed - PlayerData::Crafting->GetRuneCount(runes.at(id));
    if (missing > 0) PlayerData::Crafting->AddRuneToCollection(runes.at(id), missing, /*forceOverrideLimit=*/true);
  }
  // Shows the table and counts the collection anew.
  if (page) page->OpenCraftingPage();
}

// The collection is the page in front, with no full screen or window over it.
bool CollectionIsUncovered() {
  return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu) && !PopupManager::AnyWindowIsActive &&
         ScrollingMenu::Instance->CurrentPage() == ScrollingMenu::kCards;
}

// The collection opened anew shows its cards and puts the skill tree away. A screen or a window can also come over
// the open tree, by a button that the locks do not hold or by itself, such as the season pass opened from the top bar
// as the walk began: a hand on a skill beneath it would keep that cover's close shut for good.
bool TreeIsShown() {
  using UI::Screens::Skills::SkillsScreen;
  return SkillsScreen::Instance && SkillsScreen::Instance->IsActive() && CollectionIsUncovered();
}

// The collection can open under a full screen or a window, whose buttons the walk's locks would shut; it points only
// at a collection that the player sees, and not while another walk holds the menu.
bool CollectionIsInFront() { return !TutorialController::IsActive && CollectionIsUncovered(); }

// The window can have opened by itself at the start of a day, before the walk began to wait for it.
bool DailyRewardsAreOpen() {
  const Node* close = TutorialController::Element(TutorialElement::closeDailyRewards);
  return close && close->IsActiveInHierarchy();
}

// The walk asks for the first day, which a player who has taken a day already, from the window that opens by itself
// at the start of a day, can no longer take: the close button would stay locked under a hand on a day gone by.
bool FirstDailyRewardIsDue() {
  const DailyRewards::DailyRewardsManager::RewardsInfo& track = DailyRewards::DailyRewardsManager::MainRewards;
  return track.CurrentReward == 0 && track.CanTakeReward();
}

// The walk begins where a solo search began or was cancelled, which is on the fight page, but a press on the mode
// button as the pager slid away from that page lands the player elsewhere: the hand would point off the screen, with
// the pages held still and the bar locked. The walk slides the page with the daily rewards' button back.
void BringTheFightPageBack() {
  ScrollingMenu& menu = *ScrollingMenu::Instance;
  if (menu.CurrentPage() != ScrollingMenu::kFight) menu.ScrollToMenu(ScrollingMenu::kFight, true);
}

}  // namespace

// Runes and crafting: a card is crafted, runes are broken into blanks and one is made of blanks; then a rogue-like
// game.
Routine TutorialController::AdditionalTutorial() {
  ScrollingMenu::SetScrollingState(false);
  LockAllButtons();
  co_await Seconds(kPoll);

  SwitchButton(_runesMenuBtn, true);
  popup.OpenRunesMenu();
  co_await PollUntil([] { return Steps.runesMenuOpened; });
  popup.Hide();
  SwitchButton(_runesMenuBtn, false);
  co_await Seconds(kPoll);

  co_await CardCraftingSteps();
  co_await RuneTablesSteps();

  popup.OpenTheFight();
  co_await PollUntil([] { return Steps.pressedTheFight; });
  popup.Hide();
  SwitchButton(theFightBtn, false);
  co_await Seconds(kPoll);

  SwitchButton(_rlStartGameBtn, true);
  popup.StartSolo();
  co_await PollUntil([] { return Steps.startedSolo; });
  popup.Hide();
  FinishAdditionalTutorial();
}

// Three runes on the card-crafting table, in the order of the recipe; the craft, which lasts seconds here; its card.
// A craft that the player started before the walk is the walk's craft: it goes on to its result.
Routine TutorialController::CardCraftingSteps() {
  if (!CraftUnderWay()) {
    PrepareTheCardsTable();
    CurrentRuneNumber = 0;
    for (int i = 0; i < std::ssize(runeIdValues); ++i) {
      popup.UseRune(runeIdValues[i]);
      co_await PollUntil([i] { return CurrentRuneNumber != i; });
      popup.Hide();
      co_await Seconds(kPoll);
    }
    // The collection gives the table no more runes until the tutorial is over.
    CurrentRuneNumber = -1;

    SwitchButton(_startCraftBtn, true);
    popup.StartCraft();
    co_await PollUntil([] { return Steps.startedCraft; });
    popup.Hide();
    SwitchButton(_startCraftBtn, false);
    co_await Seconds(kPoll);
  }

  co_await PollUntil([] { return PlayerData::Crafting->CraftingCompleted; });
  co_await Seconds(kPoll);

  SwitchButton(_craftResultBtn, true);
  popup.PressCraftResult();
  co_await PollUntil([] { return Steps.pressedCraftResult; });
  popup.Hide();
  SwitchButton(_craftResultBtn, false);
  TakingCraftResult = true;
  co_await PollUntil([] { return Steps.gotCraftResult; });
  TakingCraftResult = false;
  co_await Seconds(kPoll);
}

// The recipe book opened and closed; five runes broken into blanks; a rune made of blanks.
Routine TutorialController::RuneTablesSteps() {
  ScrollingMenu::SetScrollingState(false);
  SwitchButton(_recipesBtn, true);
  popup.OpenRecipes();
  co_await PollUntil([] { return Steps.openedRecipes; });
  popup.Hide();
  SwitchButton(_recipesBtn, false);
  SwitchButton(_closeRecipesBtn, true);
  co_await Seconds(kPoll);

  popup.CloseRecipes();
  co_await PollUntil([] { return Steps.closedRecipes; });
  popup.Hide();
  MakeUpRunesToBreak();
  SwitchButton(_openRunesDestroyingBtn, true);
  co_await Seconds(kPoll);

  popup.OpenRunesDestroying();
  co_await PollUntil([] { return Steps.openedRunesDestroying; });
  popup.Hide();
  co_await Seconds(kPoll);

  RuneForDestroyAmount = 0;
  popup.ChooseRuneForDestroy(RuneForDestroyId);
  co_await PollUntil([] { return RuneForDestroyAmount >= kRunesToDestroy; });
  popup.Hide();
  SwitchButton(_openRunesDestroyingBtn, false);
  SwitchButton(_destroyRuneBtn, true);
  co_await Seconds(kPoll);

  popup.DestroyRune();
  co_await PollUntil([] { return Steps.destroyedRune; });
  popup.Hide();
  SwitchButton(_destroyRuneBtn, false);
  SwitchButton(_openRunesCraftingBtn, true);
  co_await Seconds(kPoll);

  popup.OpenRunesCrafting();
  co_await PollUntil([] { return Steps.openedRunesCrafting; });
  popup.Hide();
  co_await Seconds(kPoll);

  ChoosingRuneForCraft = true;
  popup.ChooseRuneForCraft(RuneForCraftId);
  co_await PollUntil([] { return Steps.choosedRuneForCraft; });
  popup.Hide();
  ChoosingRuneForCraft = false;
  SwitchButton(_openRunesCraftingBtn, false);
  SwitchButton(_craftRuneBtn, true);
  co_await Seconds(kPoll);

  popup.CraftRune();
  co_await PollUntil([] { return Steps.craftedRune; });
  popup.Hide();
  SwitchButton(_closeRecipesBtn, false);
  SwitchButton(theFightBtn, true);
  co_await Seconds(kPoll);
}

// The daily rewards: the window opened, its first day taken, the window closed.
Routine TutorialController::DailyRewardsTutorial() {
  ScrollingMenu::SetScrollingState(false);
  LockAllButtons();
  co_await Seconds(kPoll);

  SwitchButton(dailyRewardsBtn, true);
  popup.OpenDailyRewards();
  while (!Steps._drOpenedWindow && !DailyRewardsAreOpen()) {
    ScrollingMenu::SetScrollingState(false);
    BringTheFightPageBack();
    co_await Seconds(kDailyRewardsPoll);
  }
  popup.Hide();
  SwitchButton(firstDailyReward, true);
  co_await Seconds(kPoll);

  if (FirstDailyRewardIsDue()) {
    popup.CollectFirstDailyReward();
    co_await PollUntil([] { return Steps._drGotReward || !FirstDailyRewardIsDue(); });
    popup.Hide();
  }
  SwitchButton(closeDailyRewards, true);
  co_await Seconds(kPoll);

  popup.CloseDailyRewards();
  co_await PollUntil([] { return Steps._drClosedWindow; });
  popup.Hide();
  FinishDailyRewardsTutorial();
}

// The skill tree: opened, its entry skill chosen and learnt. Where the tree is put away or covered before the skill is
// learnt, the walk starts again from the button that opens it, which would otherwise stay locked with the hand on a
// hidden tree. Each start waits, with nothing locked, until the collection lies in front.
Routine TutorialController::SkillsTutorial() {
  do {
    if (!CollectionIsInFront()) {
      UnlockAllButtons();
      co_await PollUntil(CollectionIsInFront);
    }
    ScrollingMenu::SetScrollingState(false);
    LockAllButtons();
    co_await Seconds(kPoll);
    // What the player opened while the walk let go is where it goes on from: the tab of a tree already open opens
    // nothing, and a hand on it would wait for good.
    Steps._stOpenedSkills = TreeIsShown();
    Steps._stEntrySkillPanel = false;
    if (!Steps._stOpenedSkills) {
      SwitchButton(skillsScreenBtn, true);
      popup.OpenSkillsScreen();
      co_await PollUntil([] { return Steps._stOpenedSkills || !CollectionIsInFront(); });
      popup.Hide();
      SwitchButton(skillsScreenBtn, false);
      if (!Steps._stOpenedSkills) continue;
      co_await Seconds(kPoll);
    }

    popup.OpenEntrySkillPanel();
    co_await PollUntil([] { return Steps._stEntrySkillPanel || !TreeIsShown(); });
    popup.Hide();
    if (!TreeIsShown()) continue;
    co_await Seconds(kPoll);

    SwitchButton(skillPanelLearnBtn, true);
    popup.LearnSkill();
    co_await PollUntil([] { return Steps._stLearnedSkill || !TreeIsShown(); });
    popup.Hide();
    SwitchButton(skillPanelLearnBtn, false);
  } while (!Steps._stLearnedSkill);
  FinishSkillsTutorial();
}
