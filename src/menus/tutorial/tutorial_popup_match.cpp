#include "battle/cells/cell.h"
#include "battle/cells/hand_card.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/wave_unit.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "menus/tutorial/tutorial_popup.h"

// The steps of the first match, whose hand points into the field.

namespace {

constexpr float kFieldAngle = -220;

FieldSide* PlayerSide() { return Game::GameField ? Game::GameField->PlayerSide : nullptr; }

// The first hand slot whose card stands on the board, else the first slot.
HandCard* CardToPowerUp(const FieldSide& side) {
  const auto hand = side.Hand();
  if (hand.empty()) return nullptr;
  const FieldSide::CellList onBoard = side.GetCellsWithCards();
  for (HandCard* slot : hand) {
    if (std::ranges::any_of(onBoard, [slot](const Cell* cell) { return slot->Card && cell->Card == slot->Card; })) {
      return slot;
    }
  }
  return hand.front();
}

}  // namespace

std::pair<Cell*, Cell*> TutorialPopup::CellsToMerge() {
  const FieldSide* side = PlayerSide();
  if (!side) return {};
  const auto& cells = side->Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->IsEmpty()) continue;
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      if (!cells[j]->IsEmpty() && cells[j]->Card->CardData == cells[i]->Card->CardData) return {cells[i], cells[j]};
    }
  }
  return {};
}

void TutorialPopup::Cast4Cards() {
  Advise(kMiddle, "Tutorial_Cast_4_Cards_Key");
  PointAt(TutorialElement::castCardBtn, kFieldAngle);
}

void TutorialPopup::MergeCards() {
  Advise(kMiddle, "Tutorial_Merge_Cards_Key");
  const auto [from, to] = CellsToMerge();
  // A hand that slides between two different cards would teach the wrong thing.
  if (!from) return pointer.Hide(false);
  pointer.SetTwoTargets(*from, *to);
  Turn(kFieldAngle);
}

void TutorialPopup::PowerUpCard() {
  Advise(kMiddle, "Tutorial_PowerUp_Card_Key");
  FieldSide* side = PlayerSide();
  PointAt(side ? CardToPowerUp(*side) : nullptr, kFieldAngle);
}

void TutorialPopup::UseHeroSpell() {
  Advise(kMiddle, "Tutorial_Use_Hero_Spell_Key");
  PointAt(TutorialElement::hero, -136.58f);
}

void TutorialPopup::DestroyCard() {
  Advise(kTop, "Tutorial_Destroy_Card_Key");
  FieldSide* side = PlayerSide();
  const FieldSide::CellList cards = side ? side->GetCellsWithCards() : FieldSide::CellList{};
  WaveUnit* unit = side ? side->GetFrontUnit() : nullptr;
  if (cards.empty() || !unit) {
    TutorialController::OnCardDestroyed();
    return Hide(false);
  }
  // The unit stays on the road for as long as the lesson takes.
  unit->SetHealth(unit->MaxHealth, false);
  pointer.SetTwoTargets(*cards.front(), *unit);
  Turn(kFieldAngle);
}
