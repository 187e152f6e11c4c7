/*
 * Plays through the runes page of a running game: placing runes on the crafting table, destroying
 * them for blanks, making them from blanks, and choosing recipes from the book. Tests prepare the
 * player's state directly, open the page, tap nodes by path and compare the texts shown with that
 * state. Runes and recipes are identified by their address in the shared database, and a rune's
 * index there is also the number in its path. State changed behind an open page shows up only
 * after a refresh, a new selection or reopening, which explains several repeated taps.
 */
#include <algorithm>

#include "engine/ui/image.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/ui/collection_rune.h"
#include "progression/crafting/ui/crafting_table.h"
#include "progression/crafting/ui/runes_menu.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;

constexpr float kSettle = 1.5f;

const Crafting::Database& Content() { return *Crafting::Controller::Database; }
// Returns the live state by reference, so what a test writes here is what the page and the
// crafting work with.
MainPlayerData::PlayerCrafting& State() { return *PlayerData::Crafting; }

class RunesPageTest : public GameTest {
 protected:
  RunesPageTest() : GameTest("veteran") {
    // A non-fatal check, because googletest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(WaitUntil([] { return ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu); }, 30));
    PopupManager::Instance->CloseAllWindows();
    Wait(1);
  }

  void OpenPage() {
    ScrollingMenu::Instance->OpenRunesMenu();
    Wait(kSettle);
  }
  void TapAndWait(std::string_view path, float seconds = 0.2f) {
    Tap(path);
    Wait(seconds);
  }
  static std::string Text(std::string_view path) { return TextsOf(*RequireVisible(path).node).at(0); }
  // The count on the page, from which runes lying on a table are already taken off.
  static int Count(int rune) { return RunesMenu::Instance->GetCollectionRuneById(rune)->count; }
  static bool Shows(std::string_view path) { return FindVisible(path).has_value(); }
  // Also when it lies outside its scroll view.
  static bool IsOn(std::string_view path) {
    const Node* node = FindUnclipped(path);
    return node && node->IsActiveInHierarchy();
  }
  // PointToPress throws when the node cannot be pressed, so the exception is the answer and not an
  // error.
  static bool Blocked(std::string_view path) {
    try {
      PointToPress(path);
      return false;
    } catch (const std::exception&) {
      return true;
    }
  }
  // The message window, with the text that it shows.
  static bool Says(std::string_view text) {
    // The window is checked first because RequireVisible demands that it is there. Value turns the
    // matcher into a plain bool, so a mismatch is left to the caller's expectation. One text must
    // equal the given one in full.
    return Shows("message") && testing::Value(TextsOf(*RequireVisible("message").node), Contains(std::string(text)));
  }
};

// A rune of this kind is worth 5 blanks, and the player starts with five of them. Three on the
// slot show + 15 and leave 2; a tap on the slot takes one back. Choosing another kind returns the
// remaining stack, and so does leaving the tab.
TEST_F(RunesPageTest, TheDestroyingSlotStacksOneKindAndGivesRunesBackOneByOneOrAll) {
  OpenPage();
  TapAndWait("destroy_tab");
  for (int i = 0; i < 3; ++i) TapAndWait("rune_4");
  EXPECT_EQ(Text("destroying_table/income"), "+ 15");
  EXPECT_EQ(Count(4), 2);
  TapAndWait("destroying_table/slot");
  EXPECT_EQ(Count(4), 3);
  EXPECT_EQ(Text("destroying_table/slot/amount"), "x2");

  TapAndWait("rune_0", 1.5f);
  EXPECT_EQ(Count(4), 5);
  EXPECT_EQ(Count(0), 0);
  EXPECT_EQ(Text("destroying_table/income"), "+ 5");

  TapAndWait("make_tab");
  EXPECT_EQ(Count(0), 1);
  TapAndWait("destroy_tab");
  TapAndWait("rune_4");
  TapAndWait("rune_4");
  const int blanks = State().Blanks;
  TapAndWait("destroying_table/destroy", 2.5f);
  // Two runes at 5 blanks give 10, and the player's own count falls from 5 to 3. The emptied slot
  // then has nothing to destroy, so its button is blocked.
  EXPECT_EQ(State().Blanks, blanks + 10);
  EXPECT_EQ(State().GetRuneCount(Content().Runes[4]), 3);
  EXPECT_EQ(Text("destroying_table/income"), "+ 0");
  EXPECT_TRUE(Blocked("destroying_table/destroy"));
}

TEST_F(RunesPageTest, AnyRuneCanBeMadeOfBlanksAndShowsAtOnce) {
  OpenPage();
  TapAndWait("make_tab");
  const CollectionRune& rare = *RunesMenu::Instance->GetCollectionRuneById(5);
  EXPECT_EQ(rare.count, 0);
  // A rune the player has none of stays in colour on this tab, since it can be made here; on the
  // craft tab such a rune is greyed.
  EXPECT_FALSE(rare.paint.grey);
  State().Blanks = Content().Runes[5].BlanksNeededForCrafting - 1;
  TapAndWait("rune_5");
  EXPECT_TRUE(Blocked("rune_crafting_table/craft"));
  // Brings the blanks from one short to exactly enough. The state is changed behind the page's
  // back, so the rune is chosen again afterwards.
  State().Blanks += 1;
  TapAndWait("rune_5");
  TapAndWait("rune_4", 1.5f);
  TapAndWait("rune_5", 1.5f);
  TapAndWait("rune_crafting_table/craft");
  EXPECT_EQ(Count(5), 1);
  EXPECT_EQ(State().Blanks, 0);
  TapAndWait("craft_tab");
  EXPECT_TRUE(RunesMenu::Instance->GetCollectionRuneById(1)->paint.grey);
}

TEST_F(RunesPageTest, AnEmptyPlaceShowsAFaintStoneThatARuneReplaces) {
  const auto& runes = Content().Runes;
  // Set before the page opens, so that the page is built from it. The entries must point into the
  // database's own runes.
  State().RunesCollection = {{&runes[0], 3}};
  OpenPage();
  EXPECT_TRUE(Shows("crafting_table/slot_0/hint") && Shows("crafting_table/slot_1/hint"));

  TapAndWait("rune_0", 1);
  EXPECT_FALSE(Shows("crafting_table/slot_0/hint"));
  EXPECT_TRUE(Shows("crafting_table/slot_1/hint"));
  TapAndWait("crafting_table/slot_0", 1);
  EXPECT_TRUE(Shows("crafting_table/slot_0/hint")) << "taking the rune off empties the place again";
}

TEST_F(RunesPageTest, TheTableShowsWhatThreeRunesMakeAndRefusesWhatItCannotStart) {
  const auto& runes = Content().Runes;
  State().RunesCollection = {{&runes[0], 3}, {&runes[1], 3}, {&runes[2], 3}, {&runes[3], 3}};
  OpenPage();

  TapAndWait("rune_1");
  TapAndWait("rune_1");
  // Two of the three lie on the table and nothing is judged yet: neither a message nor a price
  // appears before the third rune.
  EXPECT_EQ(Count(1), 1);
  EXPECT_FALSE(Shows("message"));
  EXPECT_FALSE(Shows("crafting_table/craft/price"));
  // No recipe is three of one rune in the shipped book, so this third one makes none.
  ASSERT_EQ(Content().FindRecipe({&runes[1], &runes[1], &runes[1]}), nullptr);
  TapAndWait("rune_1", 1);
  EXPECT_TRUE(Says("These runes don't make a card. Try a different order or other runes."));
  // The refused runes went back to the collection.
  EXPECT_EQ(Count(1), 3);
  PopupManager::Instance->CloseAllWindows();
  Wait(1);

  // A recipe that is not in the book shows its price but keeps its card secret.
  const auto locked = std::ranges::find_if(Content().Recipes, [&](const Crafting::Recipe& recipe) {
    // The distance from the start of the list is the rune's index, so this keeps to recipes made
    // of runes 0 to 3, of which the player has three each. That is enough even if a recipe repeats
    // a rune.
    return !State().IsUnlocked(recipe) &&
           std::ranges::all_of(recipe.Runes, [&](const Crafting::Rune* rune) { return rune - runes.data() < 4; });
  });
  ASSERT_NE(locked, Content().Recipes.end());
  // Tapped in the order of the recipe, because the order decides which recipe is found.
  for (const Crafting::Rune* rune : locked->Runes) TapAndWait(fmt::format("rune_{}", rune - runes.data()));
  Wait(1);
  EXPECT_TRUE(Shows("crafting_table/craft/price"));
  EXPECT_FALSE(Shows("crafting_table/target"));
  EXPECT_EQ(Text("crafting_table/hint"), "A recipe you haven't found yet!");

  PlayerData::Coins = locked->CraftCost - 1;
  TapAndWait("crafting_table/craft", 1);
  EXPECT_TRUE(Shows("not_enough_coins"));
  PopupManager::Instance->CloseAllWindows();
  Wait(1);
  // A refusal for lack of coins leaves the runes on the table, so the same recipe can be started
  // once there are enough.
  EXPECT_EQ(RunesMenu::Instance->CardsCraftingTable()->currentRecipe, &*locked);

  PlayerData::Coins = locked->CraftCost;
  // With no time reduction left, the button for it must stay hidden during the craft.
  State().TimeReductionAvailable = 0;
  TapAndWait("crafting_table/craft", 1);
  ASSERT_TRUE(State().IsCrafting());
  EXPECT_FALSE(Shows("crafting_table/minus_time"));
  EXPECT_TRUE(Shows("crafting_table/time"));
  const int before = Count(0);
  TapAndWait("rune_0");
  // While a craft is running, a tap on a rune does not place it.
  EXPECT_EQ(Count(0), before);

  // Due while the game was away: the table offers the card as soon as it is back.
  Away(locked->TimeToCraft + 5);
  Wait(0.5f);
  EXPECT_TRUE(Shows("crafting_table/receive"));
  EXPECT_EQ(Text("tab_runes/badge"), "1");
  TapAndWait("crafting_table/receive", 1);
  EXPECT_TRUE(State().IsUnlocked(*locked));
  EXPECT_FALSE(State().CraftingCompleted);
}

// Its countdown is out of sight, or not yet built, but the badge still says that the card is ready.
TEST_F(RunesPageTest, TheBadgeComesUpWhenACraftIsDoneWhileTheTableIsNotShown) {
  const Crafting::Recipe& arrow = *Content().FindRecipeFor(CardType::ARROW);
  PlayerData::Coins = arrow.CraftCost;
  State().StartCraft(arrow);
  ASSERT_TRUE(State().IsCrafting());
  // The page has not been opened, so the craft must be completed without the table's countdown.
  ASSERT_EQ(RunesMenu::Instance->CardsCraftingTable(), nullptr);
  Wait(static_cast<float>(arrow.TimeToCraft) + 2);
  EXPECT_TRUE(State().CraftingCompleted);
  EXPECT_EQ(Text("tab_runes/badge"), "1");
  // Taken off without the chest screen, which would cover the page.
  State().CraftingCompleted = false;
  // Both fields are reset so that the second craft starts with no finished one waiting.
  State().CurrentCraftRecipe = nullptr;

  OpenPage();
  // Opens the page on another tab and later leaves it, so that this time the page exists while its
  // table is out of sight.
  TapAndWait("destroy_tab");
  for (const Crafting::Rune* rune : arrow.Runes) State().AddRuneToCollection(*rune, 1, true);
  PlayerData::Coins = arrow.CraftCost;
  State().StartCraft(arrow);
  ScrollingMenu::Instance->OpenFightMenu();
  Wait(static_cast<float>(arrow.TimeToCraft) + 2);
  EXPECT_EQ(Text("tab_runes/badge"), "1");
}

TEST_F(RunesPageTest, ARecipeForACardNotYetFoundIsRefusedAndTheTableOffersNothingMore) {
  const auto onlyCollected = std::ranges::find_if(Content().Recipes, [](const Crafting::Recipe& recipe) {
    return recipe.OnlyCollectedCard && !PlayerData::CardOf(recipe.Card).IsUnlocked;
  });
  ASSERT_NE(onlyCollected, Content().Recipes.end());
  // Runes and coins are provided in full, so that the missing card is the one ground left for the
  // refusal.
  for (const Crafting::Rune* rune : onlyCollected->Runes) State().AddRuneToCollection(*rune, 1, true);
  PlayerData::Coins = onlyCollected->CraftCost;
  OpenPage();
  RunesMenu::Instance->CardsCraftingTable()->ApplyRecipe(*onlyCollected);
  Wait(kSettle);
  ASSERT_TRUE(Shows("crafting_table/craft/price"));

  TapAndWait("crafting_table/craft", 1);
  EXPECT_TRUE(Says("Find this card first to use its recipe."));
  PopupManager::Instance->CloseAllWindows();
  Wait(1);
  EXPECT_FALSE(State().IsCrafting());
  // Unlike the refusal for coins, this one clears the table.
  EXPECT_EQ(RunesMenu::Instance->CardsCraftingTable()->currentRecipe, nullptr);
  EXPECT_FALSE(Shows("crafting_table/craft/price"));
}

TEST_F(RunesPageTest, TheBookListsFoundRecipesByRarityFirstAndRefusesWhatCannotBeCrafted) {
  OpenPage();
  TapAndWait("open_recipes", 0.5f);
  EXPECT_TRUE(IsOn("list_view/separator"));
  EXPECT_EQ(Text("recipes_page/caption"),
            fmt::format("Recipes {}/{}", State().UnlockedRecipes.size(), Content().Recipes.size()));

  // A rune that the player lacks is greyed in the rows of found recipes.
  const Crafting::Recipe& fire = *Content().FindRecipeFor(CardType::FIRE);
  State().RunesCollection.clear();
  // Each rune is listed with a count of 0 and then the first is given one, so the row has both a
  // rune in colour and greyed ones to compare.
  for (const Crafting::Rune* rune : fire.Runes) State().RunesCollection.push_back({rune, 0});
  State().RunesCollection.front().count = 1;
  TapAndWait("back");
  // The book is closed and opened again so that its rows are drawn from the changed collection.
  TapAndWait("open_recipes", 0.5f);
  for (int i = 0; i < 3; ++i) {
    const auto* image = dynamic_cast<Image*>(FindUnclipped(fmt::format("list_view/recipe_fire/rune_{}", i)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->paint.grey, State().GetRuneCount(*fire.Runes[i]) < 1) << i;
  }

  TapAndWait("list_view/recipe_fire", 1);
  EXPECT_TRUE(Says("You don't have the runes for this."));
  PopupManager::Instance->CloseAllWindows();
  Wait(1);

  // Runes that the book laid on the table and that have gone since are not crafted with.
  State().RunesCollection.front().count = 3;
  for (const Crafting::Rune* rune : fire.Runes) State().AddRuneToCollection(*rune, 1, true);
  PlayerData::Coins = fire.CraftCost;
  TapAndWait("list_view/recipe_fire", 1.5f);
  EXPECT_EQ(RunesMenu::Instance->CardsCraftingTable()->currentRecipe, &fire);
  // Emptied while the runes lie on the table: starting must check the collection again, take no
  // coins and clear the recipe.
  State().RunesCollection.clear();
  TapAndWait("crafting_table/craft", 1);
  EXPECT_TRUE(Says("You don't have the runes for this."));
  EXPECT_FALSE(State().IsCrafting());
  EXPECT_EQ(PlayerData::Coins, fire.CraftCost);
  PopupManager::Instance->CloseAllWindows();
  Wait(1);
  EXPECT_EQ(RunesMenu::Instance->CardsCraftingTable()->currentRecipe, nullptr);

  TapAndWait("open_recipes", 0.5f);
  TapAndWait("switch_view", 0.5f);
  EXPECT_TRUE(Shows("grid_view"));
  TapAndWait("grid_view/locked/recipe_scroll", 1);
  EXPECT_TRUE(Says("You haven't found this recipe yet."));
  PopupManager::Instance->CloseAllWindows();
  Wait(1);

  // A card made for the first time moves its recipe among the found ones, after those of lower rarity.
  const Crafting::Recipe& dragon = *Content().FindRecipeFor(CardType::DRAGON);
  // Put at the front on purpose. The page has to sort by rarity itself, and the dragon must still
  // come last among the found recipes.
  State().UnlockedRecipes.insert(State().UnlockedRecipes.begin(), &dragon);
  RunesMenu::Instance->UpdateRecipesPage();
  Wait(0.2f);
  ASSERT_TRUE(FindUnclipped("grid_view/unlocked/recipe_dragon"));
  EXPECT_EQ(FindUnclipped("grid_view/unlocked")->Children().back()->name, "recipe_dragon");

  for (const Crafting::Recipe& recipe : Content().Recipes) {
    // Stores the address of the database entry, so the loop variable has to be a reference. With
    // no recipe left to find, the separator goes.
    if (!State().IsUnlocked(recipe)) State().UnlockedRecipes.push_back(&recipe);
  }
  RunesMenu::Instance->UpdateRecipesPage();
  Wait(0.2f);
  EXPECT_FALSE(IsOn("grid_view/separator"));
}

// The table's own hint gives way to the tutorial's bubble, which gives the same advice and would leave it peeking out.
TEST_F(RunesPageTest, DuringTheTutorialOnlyTheRunesThatItAsksForArePlacedAndNoneComesOff) {
  OpenPage();
  const std::string hint = "Place three runes in a recipe's order";
  const auto tableTexts = [] { return TextsOf(*RequireVisible("crafting_table").node); };
  EXPECT_THAT(tableTexts(), Contains(hint));
  TutorialController::IsActive = true;
  // The tutorial expects the first rune of its sequence now, so rune 2 is refused and keeps its
  // count, while rune 0 is placed and moves the number on to 1.
  TutorialController::CurrentRuneNumber = 0;
  TapAndWait("rune_2");
  EXPECT_EQ(Count(2), 1);
  TapAndWait("rune_0");
  EXPECT_EQ(Count(0), 0);
  EXPECT_THAT(tableTexts(), testing::Not(Contains(hint)));
  EXPECT_EQ(TutorialController::CurrentRuneNumber, 1);
  TapAndWait("crafting_table/slot_0", 1);
  // A tap on the filled slot would normally give the rune back; the count staying at 0 shows that
  // it does not during the tutorial.
  EXPECT_EQ(Count(0), 0);

  TapAndWait("destroy_tab");
  EXPECT_TRUE(TutorialController::Steps.openedRunesDestroying);
  // Set to 0 so that the 1 below counts this tap alone. Rune 3 is tapped first and must stay in
  // the collection.
  TutorialController::RuneForDestroyAmount = 0;
  TapAndWait("rune_3");
  TapAndWait(fmt::format("rune_{}", TutorialController::RuneForDestroyId));
  EXPECT_EQ(TutorialController::RuneForDestroyAmount, 1);
  EXPECT_EQ(Count(3), 1);

  TapAndWait("make_tab");
  TapAndWait(fmt::format("rune_{}", TutorialController::RuneForCraftId));
  EXPECT_FALSE(TutorialController::Steps.choosedRuneForCraft);
  // The same tap is made before and after this flag is set, which shows that the flag is what lets
  // the choice count.
  TutorialController::ChoosingRuneForCraft = true;
  TapAndWait(fmt::format("rune_{}", TutorialController::RuneForCraftId));
  EXPECT_TRUE(TutorialController::Steps.choosedRuneForCraft);
}

}  // namespace
