/*
 * Runs the table where three runes become a craft and draws its three screens. Taps on runes or
 * the book fill the slots, and `UpdateTable` then reads the state of `PlayerCrafting` and shows
 * the open table, the running craft or the finished one. Buttons first change that state and then
 * have the page redrawn, so the table keeps little of its own beyond the slots, `currentRecipe`
 * and `showsRunningCraft_`. The end of a craft is noticed by the timer, by a redraw or on return
 * from the background, whichever comes first.
 */
#include "progression/crafting/ui/crafting_table.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "gamedata/card.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/recipe.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/collection_rune.h"
#include "progression/crafting/ui/runes_menu.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/progress/sliced_filler.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/sunburst.h"
#include "shop/ads_manager.h"

namespace {

constexpr float kTargetSize = 132;
constexpr float kRunesHeight = 170;
constexpr float kSignSize = 30;
constexpr float kStatusHeight = 64;
constexpr float kActionsHeight = 112;

MainPlayerData::PlayerCrafting& State() { return *PlayerData::Crafting; }

const Card& CardOf(const Crafting::Recipe& recipe) { return PlayerData::CardOf(recipe.Card).CardInfo; }

}  // namespace

CraftingTableRune::CraftingTableRune(CraftingTable& table) : RuneSlot(kSize), table_(table) {
  OnClick.Connect(*this, [this] { ResetRuneClick(true); });
}

// `source` is the collection tile that the rune came from, or null for one laid out from the book
// or a craft. It decides whether `ResetRune` has a tile to give the rune back to.
void CraftingTableRune::SetRune(const Crafting::Rune* rune, CollectionRune* source, bool updateTable, bool playSound) {
  source_ = source;
  Rune = rune;
  PlayAppear();
  if (updateTable) table_.UpdateTable();
  if (playSound) SoundsManager::PlayCraftRunePlacedSound();
}

void CraftingTableRune::ResetRune(bool updateTable) {
  if (IsEmpty()) return;
  if (source_) source_->InrementRunesCount();
  source_ = nullptr;
  Rune = nullptr;
  PlayDisappear(false);
  if (updateTable) table_.UpdateTable();
}

void CraftingTableRune::ResetRuneClick(bool updateTable) {
  // During the tutorial a placed rune stays, so its steps cannot be undone by a tap on the slot.
  if (!TutorialController::IsActive && IsInteractable()) ResetRune(updateTable);
}

// Builds the widgets of all three screens at once; which of them are visible is settled by the
// first `UpdateTable`.
CraftingTable::CraftingTable() : Column(Theme::kGap, Align::Center) {
  auto& runes = Add<Row>(At::Size(kFill, kRunesHeight).Named("runes"), 10);
  for (std::size_t i = 0; i < _runes.size(); ++i) {
    if (i > 0) runes.Add<Image>(At::Size(kSignSize, kSignSize), "icons/plus");
    _runes[i] = &runes.Add<CraftingTableRune>(At::Size().Named(fmt::format("slot_{}", i)), *this);
  }
  runes.Add<Image>(At::Size(48, 48), "icons/arrow_right");
  Widget& target = runes.Add(At::Size(kTargetSize + 8, kRunesHeight));
  _craftingProcessEffects = &target.Add<Sunburst>(At::Center(260, 260), Theme::kValueColor.WithAlpha(0.45f));
  _craftTargetPlaceholder = &target.Add<Image>(At::Center(kTargetSize, kTargetSize), "ui/well");
  _craftTargetPlaceholder->Add<Image>(At::Fill(30), "icons/question");
  _craftTarget = &target.Add<FramedPortrait>(At::Center(kTargetSize, kTargetSize).Named("target"), kTargetSize);

  Widget& status = Add(At::Size(kFill, kStatusHeight));
  hint_ = &status.Add<LocalizedText>(At::Fill().Named("hint"), "Craft_Hint_Key", Theme::kLabel);
  _craftingProcess = &status.Add<Row>(At::Fill({8, 6}).Named("process"), Theme::kGap);
  _craftingProgress = &_craftingProcess->Add<SlicedFiller>(At::Size(kFill, 40).Named("progress"), "ui/bar_fill_green");
  _craftingTime =
      &_craftingProcess->Add<TimerPanel>(At::Size().Named("time"), TimerPanelSetup{.deactivateOnHide = true});
  _craftingTime->OnTimerEnd.Connect(*this, &CraftingTable::OnTimerEnd);

  auto& actions = Add<Row>(At::Size(kFill, kActionsHeight).Named("actions"), Theme::kGap);
  _craftBtn = &actions.Add<TextButton>(At::Size(380, kFill).Named("craft"), Theme::kIdleButton, "Craft_Key");
  _craftBtn->OnClick.Connect(*this, &CraftingTable::StartCraft);
  auto& reset = actions.Add<IconButton>(At::Size(100, 100).Named("reset"), Theme::kSelectButton, "icons/reset");
  reset.OnClick.Connect(*this, [this] { ResetTable(true); });
  _resetTableBtn = &reset;
  _recieveBtn = &actions.Add<TextButton>(At::Size(380, kFill).Named("receive"), Theme::kBuyButton, "Craft_Receive_Key");
  _recieveBtn->OnClick.Connect(*this, &CraftingTable::RecieveResult);
  _cancelCraftBtn =
      &actions.Add<TextButton>(At::Size(250, kFill).Named("cancel"), Theme::kCloseButton, "Cancel_Key", 30);
  _cancelCraftBtn->OnClick.Connect(*this, &CraftingTable::CancelCraftClick);
  _minusTimeBtn = &actions.Add<TextButton>(At::Size(250, kFill).Named("minus_time"), Theme::kBuyButton, "", 30);
  _minusTimeBtn->content.SetIcon("icons/video");
  _minusTimeBtn->OnClick.Connect(*this, &CraftingTable::TimeReductionClick);

  TutorialController::Mark(TutorialElement::_startCraftBtn, *_craftBtn);
  TutorialController::Mark(TutorialElement::_craftResultBtn, *_recieveBtn);
  TutorialController::Mark(TutorialElement::_resetCraftTableBtn, reset);
  TutorialController::Mark(TutorialElement::_cancelCraftBtn, *_cancelCraftBtn);
}

void CraftingTable::OnStart() {
  // The deadline may have passed meanwhile, so a visible table is brought up to date on return.
  Engine::Instance->OnBackgroundChanged.Connect(*this, [this](bool isInBackground) {
    if (!isInBackground && IsActiveInHierarchy()) UpdateTable();
  });
}

// The countdown steps once a second; the bar follows the clock.
void CraftingTable::OnUpdate() {
  if (showsRunningCraft_) ShowProgress();
}

void CraftingTable::UpdateTable() {
  if (!PlayerData::Crafting) return;
  // A deadline that has passed shows as done, never as a negative countdown.
  if (State().IsCrafting() && State().GetCraftDuration() < 0) {
    State().UpdateCraftingState(true);
    RunesMenu::Instance->UpdateActionsNumber();
  }
  // Lowered before a screen is chosen; `ShowCraftingProcess` raises it again, so `OnUpdate` stops
  // moving the bar on the other two.
  showsRunningCraft_ = false;
  if (State().CraftingCompleted) return ShowCompletedCraft();
  if (State().IsCrafting()) return ShowCraftingProcess();
  ShowDefaultScreen();
}

CraftingTableRune* CraftingTable::GetFreeRuneSlot() const {
  if (State().IsCrafting() || State().CraftingCompleted) return nullptr;
  // Slots fill from left to right, and that order counts when the recipe is looked up.
  const auto free = std::ranges::find_if(_runes, &CraftingTableRune::IsEmpty);
  return free == _runes.end() ? nullptr : *free;
}

void CraftingTable::ApplyRecipe(const Crafting::Recipe& recipe) {
  if (State().IsCrafting() || State().CraftingCompleted) return;
  // Redraws are held back until all three are in: over a table already filled, a half-changed set
  // might match no recipe, and `ShowDefaultScreen` would empty it. With no source the runes are
  // not taken off the collection's counts, so `StartCraft` checks the stock later.
  for (std::size_t i = 0; i < _runes.size(); ++i) _runes[i]->SetRune(recipe.Runes[i], nullptr, false, false);
  currentRecipe = &recipe;
  RunesMenu::Instance->OpenCraftingPage();
}

void CraftingTable::ResetTable(bool updateTable) {
  // The slots are emptied quietly so that the table is redrawn at most once, after the last of
  // them.
  for (CraftingTableRune* slot : _runes) slot->ResetRune(false);
  if (updateTable) UpdateTable();
}

void CraftingTable::ResetSources() {
  for (CraftingTableRune* slot : _runes) slot->ForgetSource();
}

void CraftingTable::ShowDefaultScreen() {
  for (CraftingTableRune* slot : _runes) slot->SetInteractable(true);
  for (Widget* hidden : {static_cast<Widget*>(_recieveBtn), _craftingProcess, _craftingProcessEffects,
                         static_cast<Widget*>(_cancelCraftBtn), static_cast<Widget*>(_minusTimeBtn)}) {
    hidden->SetActive(false);
  }
  _craftingTime->ResetTimer();
  _craftingProgress->SetFillAmount(0);

  // Looked up afresh from the slots at each redraw, so a recipe does not outlast the runes that
  // formed it.
  currentRecipe = nullptr;
  const bool isFull = std::ranges::none_of(_runes, &CraftingTableRune::IsEmpty);
  if (isFull)
    currentRecipe = Crafting::Controller::Database->FindRecipe({_runes[0]->Rune, _runes[1]->Rune, _runes[2]->Rune});
  // A recipe can exist without being in the book. Then it may still be crafted, but the card is
  // hidden behind the question mark and the hint says that it is unknown.
  const bool inBook = currentRecipe && State().IsUnlocked(*currentRecipe);

  _craftBtn->SetActive(true);
  _craftBtn->SetPicture(Theme::kIdleButton);
  _craftBtn->content.SetIcon({});
  _craftBtn->content.SetPrice({}, "");
  _craftTarget->SetActive(inBook);
  _craftTargetPlaceholder->SetActive(!inBook);
  _craftTarget->SetAmount("");
  _resetTableBtn->SetActive(true);
  // While the tutorial runs its bubble gives this advice, and the hint would peek out above it.
  hint_->SetActive(!TutorialController::IsActive);
  hint_->Localize(currentRecipe && !inBook ? "Craft_Unknown_Recipe_Key" : "Craft_Hint_Key");
  hint_->color = currentRecipe && !inBook ? Theme::kValueColor : Theme::kLabelColor;
  if (currentRecipe && inBook) {
    hint_->SetPlainText(fmt::format("{0} x{1}", CardOf(*currentRecipe).Name(), currentRecipe->Amount));
  }
  if (currentRecipe) {
    _craftBtn->SetPicture(inBook ? Theme::kMainButton : Theme::kSpecialButton);
    if (!inBook) _craftBtn->content.SetIcon("icons/question");
    const int cost = currentRecipe->CraftCost;
    _craftBtn->content.SetPrice("icons/coin", CurrencyExtensions::ToGroupedFormat(cost), PlayerData::Coins >= cost);
    if (inBook) _craftTarget->Show(CardOf(*currentRecipe)).SetAmount(fmt::format("x{0}", currentRecipe->Amount));
    return;
  }
  if (isFull) {
    PopupManager::Instance->ShowCraftRecipeNotExistsWindow();
    // No redraw is needed: `currentRecipe` is null here, so the button and hint above were already
    // drawn as for an empty table.
    ResetTable(false);
  }
}

void CraftingTable::ShowRecipeRunes() {
  hint_->SetActive(false);
  const Crafting::Recipe& recipe = *State().CurrentCraftRecipe;
  for (std::size_t i = 0; i < _runes.size(); ++i) {
    // Slots that already show the right rune are left alone, or the appear animation would play
    // again at each redraw.
    if (_runes[i]->Rune != recipe.Runes[i]) _runes[i]->SetRune(recipe.Runes[i], nullptr, false, false);
    // The runes of a started craft are already spent, so clearing the slots later must not add
    // them to their tiles again.
    _runes[i]->ForgetSource();
    _runes[i]->SetInteractable(false);
  }
}

void CraftingTable::ShowCraftingProcess() {
  ShowRecipeRunes();
  const Crafting::Recipe& recipe = *State().CurrentCraftRecipe;
  const bool inBook = State().IsUnlocked(recipe);
  for (Widget* hidden : {static_cast<Widget*>(_craftBtn), static_cast<Widget*>(_recieveBtn), _resetTableBtn}) {
    hidden->SetActive(false);
  }
  _craftTarget->SetActive(inBook);
  _craftTargetPlaceholder->SetActive(!inBook);
  if (inBook) _craftTarget->Show(CardOf(recipe)).SetAmount(fmt::format("x{0}", recipe.Amount));
  _craftingProcess->SetActive(true);
  _craftingProcessEffects->SetActive(true);

  // The duration has its fraction cut off, so with 59.4 s left it is 59 and the timer gets 60. It
  // thus runs out after the deadline, when `UpdateCraftingState` in `OnTimerEnd` is able to end
  // the craft.
  _craftingTime->SetTimer(State().GetCraftDuration() + 1);
  showsRunningCraft_ = true;
  ShowProgress();

  _cancelCraftBtn->SetActive(true);
  _cancelCraftBtn->content.SetIcon(inBook ? CardOf(recipe).Sprite() : Picture("icons/question"));
  // The refill comes first, or a day that has just turned would leave the button hidden.
  State().UpdateTimeReductionAvailability(true);
  _minusTimeBtn->SetActive(State().TimeReductionAvailable > 0);
  _minusTimeBtn->content.caption.Localize("Craft_Time_Reduction_Key",
                                          Crafting::Controller::Database->TimeReductionValue);
}

// Measured against the recipe's own time, so that a shortened craft starts part of the way.
void CraftingTable::ShowProgress() {
  const Crafting::Recipe* recipe = State().CurrentCraftRecipe;
  if (!recipe) return;
  const float remaining = static_cast<float>(State().GetCraftDuration() + 1);
  // For a recipe of 3600 s with 1800 left the bar stands at 1 - 1800 / 3600 = 0.5. The clamp
  // catches a craft that skills have made longer than the recipe's time, which would start below
  // 0.
  _craftingProgress->SetFillAmount(std::clamp(1 - remaining / static_cast<float>(recipe->TimeToCraft), 0.0f, 1.0f));
}

void CraftingTable::ShowCompletedCraft() {
  ShowRecipeRunes();
  const Crafting::Recipe& recipe = *State().CurrentCraftRecipe;
  for (Widget* hidden : {static_cast<Widget*>(_craftBtn), _craftingProcessEffects, _resetTableBtn,
                         static_cast<Widget*>(_cancelCraftBtn), static_cast<Widget*>(_minusTimeBtn)}) {
    hidden->SetActive(false);
  }
  const bool inBook = State().IsUnlocked(recipe);
  _craftTarget->SetActive(inBook);
  _craftTargetPlaceholder->SetActive(!inBook);
  if (inBook) _craftTarget->Show(CardOf(recipe)).SetAmount(fmt::format("x{0}", recipe.Amount));
  _craftingProcess->SetActive(true);
  _craftingTime->ResetTimer();
  _craftingProgress->SetFillAmount(1);
  _recieveBtn->SetActive(true);
}

void CraftingTable::StartCraft() {
  if (!currentRecipe || State().IsCrafting() || State().CraftingCompleted) return;
  const Crafting::Recipe& recipe = *currentRecipe;
  if (recipe.OnlyCollectedCard && !PlayerData::CardOf(recipe.Card).IsUnlocked) {
    PopupManager::Instance->ShowCraftHasOnlyUnlockedWindow();
    // Redrawn, so that the emptied table no longer offers the recipe's price.
    return ResetTable(true);
  }
  // `PlayerCrafting::StartCraft` does not look at the coins, so they have to be checked before it.
  // The runes stay in place, unlike in the other two refusals, and the player can try again.
  if (PlayerData::Coins < recipe.CraftCost) return PopupManager::Instance->ShowNotEnoughCoinsWindow();
  // Runes put here by the book may be more than the collection holds.
  if (!State().HasRunesFor(recipe)) {
    PopupManager::Instance->ShowNotEnoughRunesWindow();
    return ResetTable(true);
  }
  SoundsManager::PlayCraftStartedSound();
  State().StartCraft(recipe);
  RunesMenu::Instance->UpdateRecipesPage();
  RunesMenu::Instance->OpenCraftingPage();
}

void CraftingTable::RecieveResult() {
  if (!State().CraftingCompleted) return;
  State().ReceiveCraftingResult();
  // The slots still show the craft's runes but hold no source by now, so this empties them without
  // returning any.
  ResetTable(false);
  RunesMenu::Instance->UpdateCraftingPage();
  SoundsManager::PlayCraftCardGrabbedSound();
}

void CraftingTable::CancelCraftClick() {
  if (State().IsCrafting()) PopupManager::Instance->ShowCancelCraftWindow();
}

void CraftingTable::CancelCraft() {
  // The craft can finish while the window stands open. Then there is nothing to cancel and the
  // cards wait to be collected.
  if (!State().IsCrafting()) return;
  // Read before the cancel, which sets `CurrentCraftRecipe` to null.
  const int refund = State().CurrentCraftRecipe->CraftCost;
  State().CancelCraft();
  // The coins fly back into the counter, which shows them as they land.
  UIController::Instance->PlayRefillAnimation(refund, 0, _cancelCraftBtn->CanvasRect().Center());
  ResetTable(false);
  RunesMenu::Instance->UpdateCraftingPage();
}

void CraftingTable::TimeReductionClick() {
  // The stock of videos is not lowered here but in `PlayerCrafting::ReductTheTime`.
  if (State().IsCrafting() && State().TimeReductionAvailable > 0) AdsManager::ReductTimeOfCrafting();
}

void CraftingTable::OnTimerEnd() {
  // The state changes first, so that the redraw finds the craft completed and offers the receive
  // button.
  State().UpdateCraftingState(true);
  UpdateTable();
  RunesMenu::Instance->UpdateActionsNumber();
}
