/*
 * Fills the recipe book and passes a tapped recipe on to the crafting table. The first update
 * builds one entry per database recipe and keeps it; each update then moves the recipes that the
 * player has unlocked into the upper grid and refreshes them. An entry reads the player's crafting
 * state into two flags, and both its look and its answer to a tap follow from them. It must be
 * given its recipe before its availability is read.
 */
#include "progression/crafting/ui/recipe_book.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/card.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/recipe.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/crafting_table.h"
#include "shell/popup_manager.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace {

constexpr float kGridCard = 128;
constexpr float kListCard = 118;
constexpr float kListRune = 96;
constexpr float kHeadingHeight = 56;

MainPlayerData::PlayerCrafting& State() { return *PlayerData::Crafting; }

const Card& CardOf(const Crafting::Recipe& recipe) { return PlayerData::CardOf(recipe.Card).CardInfo; }

std::string AmountText(const Crafting::Recipe& recipe) { return fmt::format("x{0}", recipe.Amount); }

// The letters pass as unsigned char because std::tolower is undefined for a negative char.
std::string NameOf(CardType card) {
  std::string text(EnumName(card));
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return "recipe_" + text;
}

}  // namespace

RecipeInfo::RecipeInfo() : CustomUIButton("ui/tile") { OnClick.Connect(*this, &RecipeInfo::UseRecipe); }

void RecipeInfo::SetRecipe(const Crafting::Recipe& newRecipe) {
  recipe = &newRecipe;
  name = NameOf(newRecipe.Card);
  // Being virtual, this call also redraws the derived entry; it reads `recipe`, which therefore
  // has to be set first.
  UpdateAvailability();
}

void RecipeInfo::UpdateAvailability() {
  recipeUnlocked = State().IsUnlocked(*recipe);
  haveRunes = State().HasRunesFor(*recipe);
}

// A locked recipe gets the plain ground and a grey card; an unlocked one that lacks runes gets the
// plain ground too, but its card keeps its colours.
void RecipeInfo::ShowAvailability(Image& result, FramedPortrait& card) const {
  const bool isAvailable = recipeUnlocked && haveRunes;
  result.SetPicture(isAvailable ? Theme::kBuyButton : "ui/well");
  card.SetGrey(!recipeUnlocked);
}

void RecipeInfo::SetParent(Widget& parent) {
  if (Parent() != &parent) Node::SetParent(parent);
}

void RecipeInfo::SetOrder(int index) { SetSiblingIndex(index); }

// The flags are read anew because rune counts may have changed since the entry was last drawn. A
// running or uncollected craft ends the tap silently, and a locked recipe is reported ahead of
// missing runes, so at most one window opens.
void RecipeInfo::UseRecipe() {
  if (TutorialController::IsActive || !recipe || !table) return;
  UpdateAvailability();
  if (State().IsCrafting() || State().CraftingCompleted) return;
  if (!recipeUnlocked) return PopupManager::Instance->ShowRecipeNotUnlockedWindow();
  if (!haveRunes) return PopupManager::Instance->ShowNotEnoughRunesWindow();
  table->ApplyRecipe(*recipe);
}

RecipeInGrid::RecipeInGrid()
    : result_(Add<Image>(At::Fill(8).Named("result"), "ui/well")),
      card_(Add<FramedPortrait>(At::Center(kGridCard, kGridCard).Offset(0, -4), kGridCard)) {
  SetDefaultPlace(At::Size(kSize.x, kSize.y));
}

void RecipeInGrid::SetRecipe(const Crafting::Recipe& newRecipe) {
  RecipeInfo::SetRecipe(newRecipe);
  card_.Show(CardOf(newRecipe)).SetAmount(AmountText(newRecipe));
}

void RecipeInGrid::UpdateAvailability() {
  RecipeInfo::UpdateAvailability();
  ShowAvailability(result_, card_);
}

// The ground is 146 wide and 12 from the right edge, the card 118 wide and 26 from it, which
// leaves 14 of the ground on either side of the card.
RecipeInList::RecipeInList()
    : result_(Add<Image>(At::Right(kListCard + 28, kListCard + 24).Offset(-12, 0).Named("result"), "ui/well")),
      card_(Add<FramedPortrait>(At::Right(kListCard, kListCard).Offset(-26, -6), kListCard)) {
  SetDefaultPlace(At::Size(kSize.x, kSize.y));
  auto& runes = Add<Row>(At::Left(kAuto, kFill).Offset(24, 0), 8);
  for (std::size_t i = 0; i < runes_.size(); ++i) {
    if (i > 0) runes.Add<Image>(At::Size(28, 28), "icons/plus");
    runes_[i] = &runes.Add<Image>(At::Size(kListRune, kListRune).Named(fmt::format("rune_{}", i)));
  }
  runes.Add<Image>(At::Size(48, 48), "icons/arrow_right");
}

void RecipeInList::SetRecipe(const Crafting::Recipe& newRecipe) {
  card_.Show(CardOf(newRecipe)).SetAmount(AmountText(newRecipe));
  RecipeInfo::SetRecipe(newRecipe);
}

void RecipeInList::UpdateAvailability() {
  RecipeInfo::UpdateAvailability();
  for (std::size_t i = 0; i < runes_.size(); ++i) {
    const Crafting::Rune& rune = *recipe->Runes[i];
    runes_[i]->SetPicture(recipeUnlocked ? rune.Logo : Picture("icons/question"));
    // Each place is judged alone, so a rune that a recipe names twice is lit in both places when
    // the player holds one.
    runes_[i]->paint.grey = recipeUnlocked && State().GetRuneCount(rune) < 1;
  }
  ShowAvailability(result_, card_);
}

RecipesInfoGrid::RecipesInfoGrid(CraftingTable& table, View view)
    : table_(table), view_(view), scroll_(Add<AdvancedScrollRect>(At::Fill().Named("recipes"))) {
  Stack& content = scroll_.Content();
  content.SetPadding({Theme::kMargin, 4, Theme::kMargin, 32});
  const bool isGrid = view == View::Grid;
  const int columns = isGrid ? 4 : 1;
  const Vec2 cell = isGrid ? RecipeInGrid::kSize : RecipeInList::kSize;
  const Vec2 gap = isGrid ? Vec2(18, 14) : Vec2(0, 10);
  unlocked_ = &content.Add<Grid>(At::Size(kFill, kAuto).Named("unlocked"), columns, cell, gap);
  separator_ = &content.Add<Row>(At::Size(kFill, kHeadingHeight).Margin({0, 6}).Named("separator"), 8);
  const auto addRule = [this] { separator_->Add<Image>(At::Size(kFill, 4), "ui/pill", Color::Hex(0x7468d0)); };
  addRule();
  separator_->Add<Image>(At::Size(30, 30), "icons/lock");
  separator_->Add<LocalizedText>(At::Size().Margin({6, 0}), "Recipes_Locked_Key", Theme::kHeading);
  separator_->Add<Image>(At::Size(30, 30), "icons/lock");
  addRule();
  locked_ = &content.Add<Grid>(At::Size(kFill, kAuto).Named("locked"), columns, cell, gap);
}

void RecipesInfoGrid::UpdateGrid() {
  scroll_.SetOffset(0);
  const Crafting::Database& database = *Crafting::Controller::Database;
  // All entries start in the locked grid, and the loop further down lifts the unlocked ones out.
  // They are keyed by the recipe's address, so the recipes must keep their place in memory while
  // the entries live.
  if (entries_.empty()) {
    for (const Crafting::Recipe& recipe : database.Recipes) {
      RecipeInfo* entry = view_ == View::Grid ? static_cast<RecipeInfo*>(&locked_->Add<RecipeInGrid>(At::Fill()))
                                              : &locked_->Add<RecipeInList>(At::Fill());
      entry->SetCraftingTable(table_);
      entry->SetRecipe(recipe);
      entries_[&recipe] = entry;
    }
  }
  std::vector<const Crafting::Recipe*> unlocked = State().UnlockedRecipes;
  // Sorts a copy, so the player's own list keeps its order. The sort is stable: rarities 2, 1, 2
  // come out as the second recipe, then the first, then the third.
  std::ranges::stable_sort(unlocked, {}, [](const Crafting::Recipe* recipe) { return CardOf(*recipe).Rarity(); });
  for (std::size_t i = 0; i < unlocked.size(); ++i) {
    // `at` throws for a recipe that has no entry. The entry changes parent before it takes its
    // index, since the index counts among its new siblings. Locked entries need no refresh here,
    // as held runes do not alter their look.
    RecipeInfo& entry = *entries_.at(unlocked[i]);
    entry.SetParent(*unlocked_);
    entry.UpdateAvailability();
    entry.SetOrder(static_cast<int>(i));
  }
  separator_->SetActive(!State().AllRecipesUnlocked());
}
