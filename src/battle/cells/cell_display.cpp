// How a cell's state becomes its look: which picture, marks and plates it shows.

#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/cells/cell_drag.h"
#include "battle/cells/look/cell_marks.h"
#include "battle/cells/look/cell_view.h"
#include "battle/field/field_side.h"
#include "battle/game_card_data.h"
#include "battle/heroes/game_hero.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"

// The order matters: the view draws the definition's picture, the behaviour may then put its own
// face in its place, and the dragged copy takes over whatever picture the card ended up with.
void Cell::UpdateUI() {
  view_->Redraw(*this);
  if (cardBehaviour_ && !IsEmpty()) cardBehaviour_->UpdateSprite();
  drag_->RedrawCopy();
}

void Cell::UpdateCellBuffs() {
  // Past this check the mark methods read the card's definition and the side freely, so neither
  // may be null. The chronos, witch and shaman marks are not in the list; `ResetCell` hides them
  // itself.
  if (IsEmpty() || !FieldSide) {
    for (const auto mark : {CellMarks::kOgreAxeBuff, CellMarks::kAttackedSpeedBuff, CellMarks::kBuffedByOgreAxe,
                            CellMarks::kBuffedByAttackSpeed, CellMarks::kBuffedByMutationAttackSpeed,
                            CellMarks::kBuffedByMutationDamage, CellMarks::kBuffedByMutationDoubleBuff}) {
      marks_->Show(mark, false);
    }
    return marks_->HideHypnosis();
  }
  UpdateAuraMarks();
  if (EnemyFieldSide) UpdateHypnosis();
  marks_->Show(CellMarks::kChronosEffect, HasChronosBuff());
  marks_->Show(CellMarks::kWitchEffect, HasWitchBuff());
  UpdateMutationMarks();
}

bool Cell::HasNeighbour(CardType kind) const {
  return std::ranges::any_of(FieldSide->GetNeighbours(*this, true),
                             [kind](const Cell* other) { return other->Holds(kind); });
}

void Cell::UpdateAuraMarks() {
  marks_->Show(CellMarks::kOgreAxeBuff, Holds(CardType::OGRE_AXE));
  marks_->Show(CellMarks::kAttackedSpeedBuff, Holds(CardType::ATTACK_SPEED));
  marks_->Show(CellMarks::kBuffedByOgreAxe,
               FieldSide->DwarfCritChanceBuff > 0 || FengShuiDamageAmplifyBuff > 0 || HasNeighbour(CardType::OGRE_AXE));

  const bool isInLine = FengShuiAttackSpeedBuff < 0;
  const bool hasSource = isInLine || FieldSide->DwarfAttackSpeedBuff > 0 || HasNeighbour(CardType::ATTACK_SPEED);
  // A feng shui card in its own line shows the mark even when its definition takes no attack
  // speed. With a buff of -0.2 it is marked; with only an attack speed neighbour, the definition
  // decides.
  const bool takesIt = Card->Definition().AttackSpeedCanBeBuffed() || (isInLine && Holds(CardType::FENG_SHUI));
  marks_->Show(CellMarks::kBuffedByAttackSpeed, hasSource && takesIt);
}

// At most one of the three marks shows. With speed at 20 and damage at 0 it is the speed mark, and
// once damage rises above 0 the double mark replaces it.
void Cell::UpdateMutationMarks() {
  const bool isFaster = MutationAttackSpeedBuff > 0;
  const bool isStronger = MutationDamageAmplifyBuff > 0;
  marks_->Show(CellMarks::kBuffedByMutationDoubleBuff, isFaster && isStronger);
  marks_->Show(CellMarks::kBuffedByMutationAttackSpeed, isFaster && !isStronger);
  marks_->Show(CellMarks::kBuffedByMutationDamage, isStronger && !isFaster);
}

// The first hypnosis card opposite with an equal field level wins: one at level 3 acts on a card
// at level 3, not at 4. `IsHypnotised` later checks only that the origin still holds that kind, so
// a change of level shows after the next run of this.
void Cell::UpdateHypnosis() {
  const auto& others = EnemyFieldSide->Cells();
  const auto origin = std::ranges::find_if(others, [this](const Cell* other) {
    return other->FieldLevel == FieldLevel && other->Holds(CardType::HYPNOSIS);
  });
  HypnoseOrigin = origin != others.end() ? *origin : nullptr;
  marks_->SetHypnotised(IsHypnotised());
}

void Cell::CheckForShamanBuff() {
  const auto& hero = FieldSide->Hero->CurrentHero;
  const bool isShaman = hero && hero->Hero.Type() == HeroType::SHAMAN;
  // The cast relies on the hero type tested just before it, so that test has to stay first. An
  // empty cell turns the mark off.
  marks_->Show(CellMarks::kShamanEffect,
               isShaman && Card && static_cast<const ShamanHero&>(hero->Hero).Affects(Card->Type()));
}

// `top` picks between the two plates and counts only when `enable` is set.
void Cell::UpdateDwarfPlate(bool enable, bool top) {
  view_->ShowDwarfPlate(!enable ? "" : top ? "cells/plate_dwarf_crit" : "cells/plate_dwarf_speed");
}

void Cell::UpdateFengShuiPlayer(bool attackSpeedEnabled, bool damageEnabled) {
  if (attackSpeedEnabled && damageEnabled) return view_->ShowFengShuiPlate("cells/plate_feng_shui_both");
  if (attackSpeedEnabled) return view_->ShowFengShuiPlate("cells/plate_feng_shui_speed");
  view_->ShowFengShuiPlate(damageEnabled ? "cells/plate_feng_shui_damage" : "");
}

void Cell::HidePlates() {
  UpdateDwarfPlate(false, false);
  UpdateFengShuiPlayer(false, false);
}

void Cell::ShowGlobalLevelUpEffect() { view_->PlayPowerUp(); }

void Cell::PlayPoisonExplosion() { view_->PlayPoisonExplosion(); }

// This is the live sprite, not a copy: what a behaviour writes to it is what `RedrawCopy` later
// reads.
Sprite& Cell::CardSprite() const { return view_->Face().picture; }

Picture Cell::CardFace() const {
  if (IsEmpty()) return {};
  if (cardBehaviour_) {
    if (const Picture face = cardBehaviour_->Face()) return face;
  }
  return Card->Definition().Sprite();
}

Color Cell::PoisonedColor() { return CellView::kPoisonedColor; }
