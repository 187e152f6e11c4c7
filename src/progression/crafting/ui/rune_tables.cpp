/*
 * Runs two tables: one breaks runes into blanks, the other makes a rune out of blanks. Each has a
 * slot that remembers the rune and the collection cell it came from, and a change in the slot
 * makes the table work out its figure and button again. The destroying slot holds a number of
 * runes that it owes back to the cell, while the crafting slot holds just a choice and adds to the
 * cell once the rune is made. Both actions check the player's state, change it, empty the slot and
 * then refresh the table.
 */
#include "progression/crafting/ui/rune_tables.h"

#include "engine/particles/particles.h"
#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/collection_rune.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kSlotSize = 170;
constexpr float kStageHeight = 230;
constexpr float kArrowSize = 64;
constexpr Vec2 kButton{360, 104};
constexpr const char* kEffect = "rewards/chest_burst";
constexpr const char* kBlank = "runes/blank_usual";

// The slot, an arrow and what the table turns the rune into, in a row.
Row& AddStage(Column& table) { return table.Add<Row>(At::Size(kFill, kStageHeight), 24); }

void AddArrow(Widget& table) { table.Add<Image>(At::Size(kArrowSize, kArrowSize), "icons/arrow_right"); }

// Lit while the action can be taken.
void SetActionable(TextButton& button, bool isOn) {
  button.SetPicture(isOn ? Theme::kMainButton : Theme::kIdleButton);
  button.interactable = isOn;
}

}  // namespace

RuneDestroyingTableRune::RuneDestroyingTableRune(RuneDestroyingTable& table)
    : RuneSlot(kSlotSize),
      _table(table),
      _amount(Add<Image>(At::BottomRight(76, 44).Offset(10, 10), "ui/pill", Theme::kInk)
                  .Add<Label>(At::Fill().Named("amount"), "", Theme::kOutlined.Sized(28))) {
  // Hiding the parent hides the pill along with the number in it.
  _amount.Parent()->SetActive(false);
  OnClick.Connect(*this, [this] { ResetRuneClick(true); });
}

void RuneDestroyingTableRune::SetRune(const Crafting::Rune& rune, CollectionRune& cell, bool updateTable,
                                      bool playSound) {
  // Nothing is taken off the new cell's count here. Placing the same rune again adds one to the
  // pile; a different rune first sends the whole pile home. With three of one rune lying here,
  // another rune gives the first cell its three back and starts at one.
  if (IsEmpty()) {
    Rune = &rune;
    collectionRune = &cell;
    Amount = 1;
    ShowAmount();
    PlayAppear();
  } else if (Rune != &rune) {
    if (collectionRune) collectionRune->SetCount(collectionRune->count + Amount);
    Rune = &rune;
    collectionRune = &cell;
    Amount = 1;
    // The number changes while the stone is at its smallest. It is read at that moment, so a rune
    // added during the shrinking is counted.
    PlayChange([this] { ShowAmount(); });
  } else {
    ++Amount;
    ShowAmount();
  }
  if (updateTable) _table.UpdateTable();
  if (playSound) SoundsManager::PlayRuneDestroyingPlacedSound();
}

// Gives back the whole pile or a single rune: from three, a single return leaves two and the slot
// stays filled. The cell's count must be raised before `Amount` and the cell pointer are cleared.
// A full reset also hides the stone at once, without the animation.
void RuneDestroyingTableRune::ResetRune(bool resetAll, bool updateTable) {
  if (IsEmpty()) return;
  if (resetAll) {
    if (collectionRune) collectionRune->SetCount(collectionRune->count + Amount);
    Amount = 0;
  } else {
    if (collectionRune) collectionRune->InrementRunesCount();
    Amount = std::max(Amount - 1, 0);
  }
  if (Amount > 0) {
    ShowAmount();
  } else {
    Rune = nullptr;
    collectionRune = nullptr;
    ShowAmount();
    PlayDisappear(resetAll);
  }
  if (updateTable) _table.UpdateTable();
}

void RuneDestroyingTableRune::ResetRuneClick(bool updateTable) {
  if (!TutorialController::IsActive && IsInteractable()) ResetRune(false, updateTable);
}

// Unlike ResetRune, this returns nothing to the cell, because the runes have been used up.
void RuneDestroyingTableRune::Clear() {
  Rune = nullptr;
  collectionRune = nullptr;
  Amount = 0;
  ShowAmount();
  PlayDisappear(false);
}

void RuneDestroyingTableRune::ShowAmount() {
  _amount.Parent()->SetActive(Amount > 0);
  _amount.SetText(fmt::format("x{0}", Amount));
}

RuneDestroyingTable::RuneDestroyingTable() : Column(Theme::kGap, Align::Center) {
  auto& stage = AddStage(*this);
  Widget& place = stage.Add(At::Size(kSlotSize + 40, kStageHeight));
  _slot = &place.Add<RuneDestroyingTableRune>(At::Center().Named("slot"), *this);
  _hammer = &place.Add<Image>(At::TopRight(84, 84).Named("hammer"), "icons/hammer");
  _effect = &place.Add<Particles>(kEffect);
  AddArrow(stage);
  _blanksIncome = &stage.Add<IconText>(At::Size(230, kFill).Named("income"), kBlank, "+ 0", Theme::kValue.Sized(44));
  _destroyBtn =
      &Add<TextButton>(At::Size(kButton.x, kButton.y).Named("destroy"), Theme::kMainButton, "Rune_Destroy_Key");
  _destroyBtn->content.SetIcon("icons/hammer");
  _destroyBtn->OnClick.Connect(*this, &RuneDestroyingTable::DestroyRune);
  TutorialController::Mark(TutorialElement::_destroyRuneBtn, *_destroyBtn);
}

void RuneDestroyingTable::OnPanelOpened() {
  TutorialController::OpenedRunesDestroying();
  ResetTable(true);
}

void RuneDestroyingTable::ResetTable(bool updateTable) {
  // The slot is told not to refresh the table, so that happens once, below. It also happens when
  // the slot was empty already, a case in which ResetRune leaves early.
  _slot->ResetRune(true, false);
  if (updateTable) UpdateTable();
}

// Compares the pile with what the player's state holds, not with the cell's displayed count. A
// pile of three passes with three owned and fails with two.
bool RuneDestroyingTable::CanDestroy() const {
  return !_slot->IsEmpty() && PlayerData::Crafting->GetRuneCount(*_slot->Rune) >= _slot->Amount;
}

void RuneDestroyingTable::UpdateTable() {
  // Three runes worth 5 blanks each show "+ 15"; an empty slot shows "+ 0".
  const int income = _slot->IsEmpty() ? 0 : _slot->Rune->BlanksForDestroying * _slot->Amount;
  _blanksIncome->label.SetText(fmt::format("+ {0}", income));
  SetActionable(*_destroyBtn, CanDestroy());
  _hammer->SetActive(CanDestroy());
}

void RuneDestroyingTable::DestroyRune() {
  // The runes leave the slot only when they really are broken.
  if (!CanDestroy()) return;
  // The rune, the amount and the position are read from the slot before Clear wipes the first two.
  // The refresh comes after Clear, so the income falls to zero and the button goes idle.
  PlayerData::Crafting->DestroyRune(*_slot->Rune, _slot->Amount, _slot->CanvasRect().Center());
  _slot->Clear();
  SoundsManager::PlayRuneDestroySound();
  UpdateTable();
  TutorialController::DestroyedRune();
  _effect->Play();
}

void RuneDestroyingTable::ShowInfo() { PopupManager::Instance->ShowRunesDestroyingInfoWindow(); }

RuneCraftingTableRune::RuneCraftingTableRune(RuneCraftingTable& table) : RuneSlot(kSlotSize), _table(table) {
  OnClick.Connect(*this, [this] { ResetRuneClick(true); });
}

void RuneCraftingTableRune::SetRune(const Crafting::Rune& rune, CollectionRune& cell, bool updateTable,
                                    bool playSound) {
  // Choosing the rune that already lies here does nothing: no animation, refresh or sound.
  if (Rune == &rune) return;
  // Has to be noted before `Rune` is overwritten, after which the slot no longer counts as empty.
  const bool wasEmpty = IsEmpty();
  Rune = &rune;
  collectionRune = &cell;
  if (wasEmpty) {
    PlayAppear();
  } else {
    // No extra step is needed midway, since PlayChange swaps the picture itself and this slot has
    // no number.
    PlayChange([] {});
  }
  if (updateTable) _table.UpdateTable();
  if (playSound) SoundsManager::PlayRuneCraftingPlacedSound();
}

// No count goes back to the cell, because SetRune took none from it.
void RuneCraftingTableRune::ResetRune(bool instantHide, bool updateTable) {
  if (IsEmpty()) return;
  Rune = nullptr;
  collectionRune = nullptr;
  PlayDisappear(instantHide);
  if (updateTable) _table.UpdateTable();
}

void RuneCraftingTableRune::ResetRuneClick(bool updateTable) {
  if (!TutorialController::IsActive && IsInteractable()) ResetRune(false, updateTable);
}

// Adds one to the cell, matching the single rune that CraftRune asks for, and does so before the
// pointer to the cell is dropped.
void RuneCraftingTableRune::OnRuneCrafted() {
  if (collectionRune) collectionRune->InrementRunesCount();
  Rune = nullptr;
  collectionRune = nullptr;
  PlayDisappear(false);
}

RuneCraftingTable::RuneCraftingTable() : Column(Theme::kGap, Align::Center) {
  auto& stage = AddStage(*this);
  _blanksCost = &stage.Add<IconText>(At::Size(230, kFill).Named("cost"), kBlank, "0", Theme::kValue.Sized(44));
  AddArrow(stage);
  Widget& place = stage.Add(At::Size(kSlotSize + 40, kStageHeight));
  _sphere = &place.Add<Sunburst>(At::Center(320, 320).Named("sphere"), Theme::kValueColor.WithAlpha(0.55f));
  _slot = &place.Add<RuneCraftingTableRune>(At::Center().Named("slot"), *this);
  _effect = &place.Add<Particles>(kEffect);
  _craftBtn = &Add<TextButton>(At::Size(kButton.x, kButton.y).Named("craft"), Theme::kMainButton, "Rune_Craft_Key");
  _craftBtn->OnClick.Connect(*this, &RuneCraftingTable::CraftRune);
  TutorialController::Mark(TutorialElement::_craftRuneBtn, *_craftBtn);
}

void RuneCraftingTable::OnPanelOpened() {
  TutorialController::OpenedRunesCrafting();
  ResetTable(true);
}

void RuneCraftingTable::ResetTable(bool updateTable) {
  _slot->ResetRune(true, false);
  if (updateTable) UpdateTable();
}

bool RuneCraftingTable::CanCraft() const {
  return !_slot->IsEmpty() && PlayerData::Crafting->Blanks >= _slot->Rune->BlanksNeededForCrafting;
}

void RuneCraftingTable::UpdateTable() {
  const int cost = _slot->IsEmpty() ? 0 : _slot->Rune->BlanksNeededForCrafting;
  _blanksCost->label.SetText(fmt::format("{0}", cost));
  // CanCraft is false for an empty slot, so that case is tested separately; otherwise a cost of 0
  // would be coloured as too dear.
  _blanksCost->label.color = CanCraft() || _slot->IsEmpty() ? Theme::kValueColor : Theme::kTooDear;
  SetActionable(*_craftBtn, CanCraft());
  _sphere->SetActive(CanCraft());
}

void RuneCraftingTable::CraftRune() {
  // The cell counts the new rune only when it really is made.
  if (!CanCraft()) return;
  // Needs the slot's rune, so it runs before OnRuneCrafted empties the slot. The refresh
  // afterwards shows a cost of 0 and an idle button, and another craft needs a rune placed again.
  PlayerData::Crafting->CraftRune(*_slot->Rune, 1);
  _slot->OnRuneCrafted();
  SoundsManager::PlayRuneCraftSound();
  UpdateTable();
  TutorialController::CraftedRune();
  _effect->Play();
}

void RuneCraftingTable::ShowInfo() { PopupManager::Instance->ShowRunesCraftingInfoWindow(); }
