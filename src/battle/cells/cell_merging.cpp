// What two cells do with each other's cards: merging and swapping, and the drag that leads to either.

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/cells/cell_drag.h"
#include "battle/cells/look/cell_view.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "gamedata/player_data.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/skills/in_game_skills.h"
#include "progression/quests/player_quests.h"
#include "shell/sounds_manager.h"

// A card and everything that travels with it in a swap.
struct Cell::Luggage {
  // Borrowed, not owned, and must not be null in a swap: `Unpack` dereferences it.
  GameCardData* card;
  int fieldLevel;
  bool isPoisoned;
  float poisonTimer;
  float mutationDamage;
  float mutationAttackSpeed;
  bool isWebDebuff;
  float webAttackSpeed;
  float webDuration;
  int chronos;
  float chronosDuration;
  float witch;
  float witchDuration;
};

void Cell::OnMouseDown(Vec2 pointer) { drag_->Press(pointer); }

void Cell::OnMouseDrag(Vec2 pointer) { drag_->Move(pointer); }

void Cell::OnMouseUp(Vec2 pointer) { drag_->Release(pointer); }

Node& Cell::DraggingCardTransf() const { return drag_->Copy(); }

// Null takes the darkening away. The merge is asked of `cell` with this one as the target, since a
// behaviour may let a card be used on another but not the other way round.
void Cell::ShowHighlight(Cell* cell) {
  view_->SetDarkened(cell && cell != this && !IsEmpty() && !cell->CanMergeWithCell(*this) &&
                     !cell->CanSwapWithCell(*this));
}

// This cell gives its card and `otherCell` receives it. A web on either forbids the merge, even
// one the behaviour would allow.
bool Cell::CanMergeWithCell(Cell& otherCell) {
  if (IsEmpty() || BlackWidowDebuffActive || otherCell.BlackWidowDebuffActive) return false;
  const bool isPair = &otherCell != this && otherCell.Player == Player && otherCell.FieldLevel == FieldLevel &&
                      CanUpgradeFieldLevel() && IsCardTheSame(otherCell);
  return isPair || (cardBehaviour_ && cardBehaviour_->CanUseCardOnOtherCard(*this, otherCell));
}

bool Cell::CanSwapWithCell(const Cell& otherCell) const {
  // Emptiness is not looked at here; `SwapWithCard` checks that itself.
  return otherCell.Player == Player && otherCell.FieldLevel == FieldLevel && otherCell.colorType_ != colorType_;
}

void Cell::MergeWithCell(Cell& otherCell, bool flyAnimation) {
  // A behaviour that accepts the pair takes over the whole merge: the level gain, the reset and
  // the report below are skipped.
  if (cardBehaviour_ && cardBehaviour_->CanUseCardOnOtherCard(*this, otherCell)) {
    return cardBehaviour_->OnCardBeingUsedOnOtherCard(*this, otherCell);
  }
  if (IsEmpty() || otherCell.IsEmpty()) return;

  const Vec2 start = flyAnimation ? WorldPosition() : otherCell.CardSprite().WorldPosition();
  AnimationsController::Instance->CardsMergeAnimaiton(*this, otherCell, start);
  otherCell.IncreaseFieldLevel(true, 0);
  otherCell.ClearBuffs();
  // This cell is emptied only after the animation has been started with both cards in place.
  ResetCell(true);
  // Comes last because the report compares the other cell's level, already raised, with the
  // maximum.
  ReportMerge(otherCell);
}

void Cell::ReportMerge(Cell& otherCell) {
  if (EnemyFieldSide) EnemyFieldSide->EnemyMergedCards(otherCell);
  Player->Skills().OnCardsMerged();

  if (!CountsForQuests()) return;
  PlayerData::Quests->OnCardsMerged();
  PlayerData::Equality->OnCardsMerged();
  if (otherCell.FieldLevel == MaxFieldLevel) PlayerData::Quests->OnCardFieldLevelMaxed();
}

void Cell::SwapWithCard(Cell& cell) {
  if (!Game::InputsEnabled || IsEmpty() || cell.IsEmpty()) return;
  for (Cell* each : {this, &cell}) {
    if (each->cardBehaviour_) each->cardBehaviour_->OnCardBeforeSwap(*each);
  }
  // Asked again because the hooks above can change the cells and may have emptied one; `Unpack`
  // would then dereference a null card.
  if (IsEmpty() || cell.IsEmpty()) return;
  AnimationsController::Instance->CardsSwapAnimation(*this, cell);

  // Nothing may return between here and the matching call below, or both fields would stay frozen.
  SetFreezeBothFields(true);
  const Luggage own = Pack();
  // `cell.Pack()` is evaluated before the body of `Unpack` runs, and `own` was taken before this
  // cell is reset, so neither card's state is lost.
  Unpack(cell.Pack());
  cell.Unpack(own);
  for (Cell* each : {this, &cell}) {
    if (each->cardBehaviour_) each->cardBehaviour_->OnCardAfterSwap(*each);
  }
  SetFreezeBothFields(false);
  UpdateFieldBuffsOfBothSides();
  if (IsLocalPlayers()) SoundsManager::PlayCardsSwapSound();
}

void Cell::SetFreezeBothFields(bool freeze) {
  if (FieldSide) FieldSide->SetFieldFreeze(freeze);
  if (EnemyFieldSide) EnemyFieldSide->SetFieldFreeze(freeze);
}

Cell::Luggage Cell::Pack() const {
  return {.card = Card,
          .fieldLevel = FieldLevel,
          .isPoisoned = isPoisoned_,
          .poisonTimer = poisonTimer_,
          .mutationDamage = MutationDamageAmplifyBuff,
          .mutationAttackSpeed = MutationAttackSpeedBuff,
          .isWebDebuff = BlackWidowDebuffActive,
          .webAttackSpeed = BlackWidowAttackSpeedBuff,
          .webDuration = BlackWidowDuration,
          .chronos = ChronosBuff,
          .chronosDuration = ChronosBuffDuration,
          .witch = WitchBuff,
          .witchDuration = WitchBuffDuration};
}

void Cell::Unpack(const Luggage& luggage) {
  // The stun is not in the luggage: it belongs to the place. It is read before the reset and given
  // back at the end, so a frozen cell is still frozen with its new card.
  const bool wasFrozen = IsStunned;
  ResetCell(true);
  // A swap costs time: the first shot waits for the cooldown of level 1.
  SetCard(*luggage.card, false, false, 1);
  // Has to follow `SetCard`, which was given level 1. Since the cooldown is divided by the level,
  // a level 3 card that otherwise shoots every 0.4 seconds waits 1.2 before its first shot.
  FieldLevel = luggage.fieldLevel;
  MutationDamageAmplifyBuff = luggage.mutationDamage;
  MutationAttackSpeedBuff = luggage.mutationAttackSpeed;
  ChronosBuff = luggage.chronos;
  ChronosBuffDuration = luggage.chronosDuration;
  WitchBuff = luggage.witch;
  WitchBuffDuration = luggage.witchDuration;
  SetWeb(nullptr, luggage.isWebDebuff, luggage.webDuration, luggage.webAttackSpeed, true);
  if (luggage.isPoisoned) SetPoison(luggage.poisonTimer, true);
  if (wasFrozen) SetFrozen(true, true);
}
