/*
 * Draws one rune of the collection and moves it to a table when tapped. `Click` picks the table by
 * the mode of `RunesMenu`; card crafting and destroying take one off the tile's `count`, and the
 * slot is handed this tile so that the rune can be given back to it. The player's real stock is
 * not touched here; it changes when the table acts on what was placed.
 */
#include "progression/crafting/ui/collection_rune.h"

#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/crafting/ui/crafting_table.h"
#include "progression/crafting/ui/rune_colors.h"
#include "progression/crafting/ui/rune_tables.h"
#include "progression/crafting/ui/runes_menu.h"
#include "shell/theme.h"

namespace {

constexpr float kStone = 92;

}  // namespace

CollectionRune::CollectionRune(CraftingTable& cardsTable, RuneDestroyingTable& destroyingTable,
                               RuneCraftingTable& craftingTable)
    : CustomUIButton("ui/tile"),
      cardsTable_(cardsTable),
      destroyingTable_(destroyingTable),
      craftingTable_(craftingTable),
      ground_(Add<Image>(At::Fill(10), "ui/rounded")),
      _logo(Add<Image>(At::Top(kStone, kStone).Offset(0, 6))),
      _count(Add<Image>(At::Bottom(64, 34).Offset(0, 10), "ui/pill", Theme::kInk)
                 .Add<Label>(At::Fill().Named("count"), "0", Theme::kOutlined.Sized(24))) {
  SetDefaultPlace(At::Size(kSize, kSize));
  OnClick.Connect(*this, &CollectionRune::Click);
}

void CollectionRune::SetRune(const Crafting::Rune& newRune, int newId) {
  rune = &newRune;
  id = newId;
  _logo.SetPicture(newRune.Logo);
  // Has to follow the assignment of `rune`, whose rarity `UpdateMaterial` reads for the ground
  // colour.
  SetCount(0);
}

void CollectionRune::SetCount(int newCount) {
  count = newCount;
  _count.SetNumber(count);
  UpdateMaterial();
}

// In rune crafting every rune is there to be chosen, since any can be made.
void CollectionRune::UpdateMaterial() {
  const bool isGrey = count == 0 && !(RunesMenu::Instance && RunesMenu::Instance->IsRunesCrafting());
  for (Image* layer : {&ground_, &_logo, static_cast<Image*>(this)}) layer->paint.grey = isGrey;
  ground_.color = isGrey ? Theme::kWell.WithAlpha(0.5f) : RuneGroundOf(rune->Rarity);
  _count.color = isGrey ? Theme::kLabelColor : Color::White();
}

void CollectionRune::Click() {
  if (!rune || !RunesMenu::Instance) return;
  switch (RunesMenu::Instance->mode) {
    case RunesMenu::Mode::CARDS_CRAFTING: return CardsCraftingClick();
    case RunesMenu::Mode::RUNES_DESTROYING: return RunesDestroyingClick();
    case RunesMenu::Mode::RUNES_CRAFTING: return RunesCraftingClick();
  }
}

void CollectionRune::CardsCraftingClick() {
  // The tutorial accepts one particular rune at a time, and none while its number is -1.
  if (TutorialController::IsActive &&
      (TutorialController::CurrentRuneNumber == -1 || TutorialController::CurrentRuneId() != id)) {
    return;
  }
  // Null when the three slots are full, or while a craft runs or waits to be collected.
  CraftingTableRune* slot = cardsTable_.GetFreeRuneSlot();
  // The two counts differ while runes lie on a table: with 2 owned and 1 placed, `count` is 1.
  if (!slot || PlayerData::Crafting->GetRuneCount(*rune) <= 0 || count <= 0) return;
  slot->SetRune(rune, this, true, true);
  SetCount(count - 1);
  TutorialController::PlacedRune();
}

void CollectionRune::RunesDestroyingClick() {
  if (TutorialController::IsActive &&
      (TutorialController::RuneForDestroyAmount == -1 || TutorialController::RuneForDestroyId != id)) {
    return;
  }
  if (PlayerData::Crafting->GetRuneCount(*rune) <= 0 || count <= 0) return;
  destroyingTable_.Slot().SetRune(*rune, *this, true, true);
  SetCount(count - 1);
  TutorialController::PlacedRuneForDestroy();
}

void CollectionRune::RunesCraftingClick() {
  if (TutorialController::IsActive &&
      (!TutorialController::ChoosingRuneForCraft || TutorialController::RuneForCraftId != id)) {
    return;
  }
  // No count is checked or lowered: the rune is chosen as the kind to make, so one that the player
  // has none of will do.
  craftingTable_.Slot().SetRune(*rune, *this, true, true);
  TutorialController::ChoosedRuneForCraft();
}
