/*
 * Keeps what one board position holds and runs it each frame. Whatever changes the card or its
 * level writes the fields first, then lets `UpdateBehaviour` pick the behaviour for the card, and
 * then mostly has the field buffs of both sides recomputed. Between `OnGameStart` and `OnGameEnd`,
 * a frame ends the chronos and witch buffs that ran out, calls the behaviour, and then handles
 * shooting, poison and web. `SetFieldSide` has to come before the first card, because placing one
 * reads the side's hero; `ResetCell` also works without a side.
 */
#include "battle/cells/cell.h"

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell_drag.h"
#include "battle/cells/look/cell_depths.h"
#include "battle/cells/look/cell_marks.h"
#include "battle/cells/look/cell_view.h"
#include "battle/cells/look/cell_web_handler.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "core/time.h"
#include "gamedata/player_data.h"
#include "liveops/events/player_equality_events.h"
#include "progression/quests/player_quests.h"
#include "shell/sounds_manager.h"

namespace {

constexpr float kLandingFadeTime = 0.65f;
constexpr float kEnemyLandingFadeTime = 0.4875f;

// True in the frame in which a running timer ends. One that stands at 0 is not running.
bool RunsOut(float& secondsLeft) {
  if (secondsLeft <= 0) return false;
  secondsLeft -= Time::Delta();
  return secondsLeft <= 0;
}

}  // namespace

Cell::Cell(CellType colorType, Vec2 at) : colorType_(colorType) {
  SetLocalPosition(at);
  sortingOrder = CellDepth::kBehaviour;
  view_ = &Add<CellView>(colorType);
  marks_ = &Add<CellMarks>();
  webHandler_ = &Add<CellWebHandler>(*this);
  drag_ = &Add<CellDrag>(*this);
  drag_->OnLifted.Connect(*view_, &CellView::SetLifted);
  projectilesParent_ = &Add();
  projectilesParent_->sortingOrder = Depth::kProjectiles;
}

bool Cell::Holds(CardType kind) const { return Card && Card->Type() == kind; }

bool Cell::IsCardTheSame(const Cell& otherCell) const {
  return IsEmpty() ? otherCell.IsEmpty() : otherCell.Holds(Card->Type());
}

// Without the null check, a cell with no participant yet would count as local while `Game::Player`
// is null too.
bool Cell::IsLocalPlayers() const { return Player && Player == Game::Player; }

bool Cell::CountsForQuests() const { return !Game::IsTestGame && FieldSide->IsPlayerSide(); }

void Cell::Init() {
  ResetCell(true);
  HidePlates();
}

void Cell::SetFieldSide(::FieldSide& side) {
  FieldSide = &side;
  Player = &side.Participant();
  EnemyFieldSide = side.Opposite();
}

void Cell::OnGameStart() {
  HidePlates();
  isActivated_ = true;
}

void Cell::OnGameEnd() {
  HidePlates();
  isActivated_ = false;
  if (cardBehaviour_) cardBehaviour_->OnGameEnd();
}

void Cell::OnUpdate() {
  if (IsEmpty() || !isActivated_ || !Game::IsPlaying()) return;
  // The setter puts the duration back to exactly 0, which `RunsOut` takes as not running, so the
  // end is handled once. An endless buff starts at 0 and so does not end here.
  if (RunsOut(ChronosBuffDuration)) SetChronosBuff(0, 0);
  if (RunsOut(WitchBuffDuration)) SetWitchBuff(0, 0);
  if (cardBehaviour_) cardBehaviour_->OnCardUpdate(*this);
  CardBehaviourProcess();
}

// Each step makes its own check, because the hook before it may have emptied the cell. `ResetCell`
// clears the card, the poison and the web's duration, so nothing runs for a card that is gone.
void Cell::CardBehaviourProcess() {
  if (Card && Card->Definition().HasAttack()) RunCooldown();
  if (isPoisoned_) RunPoison();
  if (RunsOut(BlackWidowDuration)) SetWeb(nullptr, false, 0, 0, false);
}

void Cell::RunPoison() {
  poisonTimer_ -= Time::Delta();
  if (poisonTimer_ >= 0) return;
  PlayPoisonExplosion();
  ChangeCardLevel(FieldLevel - 1, false, true);
  // Level 1 has dropped to 0, and `ResetCell` has already cleared the poison. A card that was at
  // level 3 is still here at 2, and is cured now, so one dose costs one level.
  if (!IsEmpty()) {
    ResetPoison();
    UpdateUI();
  }
  if (IsLocalPlayers()) SoundsManager::PlayCardPoisonExplosionSound();
  UpdateFieldBuffsOfBothSides();
}

void Cell::SetCard(GameCardData& card, bool casted, bool summoned, int level) {
  Card = &card;
  FieldLevel = level;
  CurrentDiamondId = 0;
  currentCooldown_ = GetCardCooldown();
  drag_->HideCopy();
  UpdateBehaviour();
  // This has to follow `UpdateBehaviour`, or the hook would reach the behaviour of the card that
  // was here before.
  if (summoned && cardBehaviour_) cardBehaviour_->OnCardSummoned(*this);
  UpdateFieldBuffsOfBothSides();
  if (casted && EnemyFieldSide) EnemyFieldSide->EnemyCastedCard(*this);
  CheckForShamanBuff();
}

void Cell::Summon(GameCardData& card, int level) {
  // The summoned hook and the first pass over the field buffs see level 1. The wanted level is set
  // only afterwards, which is why the buffs are recomputed once more below.
  SetCard(card, /*casted=*/false, /*summoned=*/true, 1);
  SetFieldLevel(level, /*updateUI=*/false);
  UpdateFieldBuffsOfBothSides();
}

void Cell::OnCardCast() {
  UpdateBehaviour();
  UpdateUI();
  if (cardBehaviour_) cardBehaviour_->OnCardCasted(*this);
  // The hook just above may have removed the card, and then there is no landing to show.
  if (!IsEmpty()) view_->PlayLanding(Player == Game::Enemy ? kEnemyLandingFadeTime : kLandingFadeTime);
  if (!CountsForQuests()) return;
  PlayerData::Quests->OnCardsCasted();
  PlayerData::Equality->OnCardsCasted();
}

void Cell::SetFieldLevel(int level, bool updateUI) {
  FieldLevel = std::clamp(level, 1, MaxFieldLevel);
  // The diamonds belong to the level, so their turn starts over whenever it is set.
  CurrentDiamondId = 0;
  if (updateUI) UpdateUI();
}

void Cell::ChangeCardLevel(int newLevel, bool playAnimation, bool updateUI) {
  if (!Game::InputsEnabled || IsEmpty()) return;
  newLevel = std::clamp(newLevel, 0, MaxFieldLevel);
  // Taken after the clamp and before `FieldLevel` is overwritten: asking for 9 at level 6 gives 6,
  // which is no decrease.
  const bool isDecrease = newLevel < FieldLevel;
  if (playAnimation) view_->PlayFlash();
  CurrentDiamondId = 0;
  FieldLevel = newLevel;
  if (newLevel > 0) {
    UpdateBehaviour();
    if (updateUI) UpdateUI();
  } else {
    ResetCell(updateUI);
  }
  // The side hears of the loss last, when the new level is in place. At level 0 the cell it is
  // handed has already been emptied.
  if (isDecrease) FieldSide->OnCardLevelDecreased(*this);
}

void Cell::RaiseLevel(int additionalLevels) {
  // One level for the rise itself, plus the extra ones: level 3 with 1 extra becomes 5, and level
  // 5 with 2 extra stops at 6.
  if (CanUpgradeFieldLevel()) FieldLevel = std::clamp(FieldLevel + 1 + additionalLevels, 1, MaxFieldLevel);
  CurrentDiamondId = 0;
}

void Cell::InstantFieldLevelUp(int additionalLevels) {
  if (IsEmpty()) return;
  RaiseLevel(additionalLevels);
  if (cardBehaviour_) cardBehaviour_->OnCardLevelIncreased(*this);
  UpdateFieldBuffsOfBothSides();
  UpdateUI();
}

void Cell::IncreaseFieldLevel(bool setRandomCard, int additionalLevels) {
  // The hook comes first so that it still meets the old card and level. It may empty the cell,
  // hence the check after it.
  if (cardBehaviour_) cardBehaviour_->OnCardBeforeMerge(*this);
  if (IsEmpty()) return;
  RaiseLevel(additionalLevels);
  if (setRandomCard) Card = &Player->GetRandomCard();
  // A random card may be of another kind, so the behaviour is switched before the two hooks that
  // follow, and they go to the new one.
  UpdateBehaviour();
  if (cardBehaviour_) cardBehaviour_->OnCardAfterMerge(*this);
  // The pointer is tested again because the previous hook may have emptied the cell, which sets it
  // to null.
  if (cardBehaviour_) cardBehaviour_->OnCardLevelIncreased(*this);
  UpdateFieldBuffsOfBothSides();
  CheckForShamanBuff();
}

void Cell::ResetCell(bool updateUI) {
  // Done while the behaviour is still the current one; after the `UpdateBehaviour` below there
  // would be nobody to hear that the poison has ended.
  ResetPoison();
  marks_->HideHypnosis();
  for (const auto mark : {CellMarks::kShamanEffect, CellMarks::kChronosEffect, CellMarks::kWitchEffect}) {
    marks_->Show(mark, false);
  }
  CurrentDiamondId = 0;
  FengShuiDamageAmplifyBuff = FengShuiAttackSpeedBuff = 0;
  ClearBuffs();
  IsStunned = false;
  drag_->HideCopy();
  Card = nullptr;
  FieldLevel = kEmptyLevel;
  if (updateUI) UpdateUI();
  // With `Card` already null, this switches the behaviour off. It stays in `behaviours_` for the
  // next card of its kind.
  UpdateBehaviour();
  UpdateFieldBuffsOfBothSides();
  view_->ClearCovers();
}

void Cell::FlyToBoss(const Node& boss) {
  if (IsEmpty()) return;
  // The flight is handed this cell while it still holds the card, so it has to start before the
  // reset.
  AnimationsController::Instance->CardsFlyingToBoss(*this, boss);
  ResetCell(true);
}

void Cell::OnGlobalLevelUp() {
  if (cardBehaviour_) cardBehaviour_->OnCardGlobalLevelIncreased(*this);
  ShowGlobalLevelUpEffect();
}

void Cell::InitBehaviours() {
  const int id = Card->Definition().CardBehaviourId();
  // A kind without a behaviour leaves a null in `behaviours_`, the same as one not asked yet. The
  // separate bit tells the two apart, so each kind is asked once per cell. `Card` must not be null
  // here.
  if (wasKindAsked_[id]) return;
  wasKindAsked_[id] = true;
  behaviours_[id] = Card->Definition().AddBehaviour(*this);
}

void Cell::UpdateBehaviour() {
  if (Card) InitBehaviours();
  ICardBehaviour* const wanted = Card ? behaviours_[Card->Definition().CardBehaviourId()] : nullptr;
  // The same kind leaves early, without `ResetData`; this is how a merge into the same kind keeps
  // its state, and why calling this again is harmless.
  if (wanted == cardBehaviour_) return;
  // The pointer stays null until the new behaviour is active and reset, so code called back
  // meanwhile finds no current behaviour rather than a half-switched one.
  if (ICardBehaviour* const former = std::exchange(cardBehaviour_, nullptr)) former->SetActive(false);
  if (!wanted) return;
  wanted->SetActive(true);
  wanted->ResetData();
  cardBehaviour_ = wanted;
}

// A change here can matter across the field, since the opposite cells look for a hypnosis card
// among these. Either side may be null.
void Cell::UpdateFieldBuffsOfBothSides() {
  if (FieldSide) FieldSide->UpdateFieldBuffs();
  if (EnemyFieldSide) EnemyFieldSide->UpdateFieldBuffs();
}

void Cell::SetPoison(float duration, bool isSilent) {
  if (!isSilent && IsLocalPlayers()) SoundsManager::PlayCardPoisonAppliedSound();
  poisonTimer_ = duration;
  isPoisoned_ = true;
  view_->FadePoison(true);
  PlayPoisonExplosion();
  marks_->Show(CellMarks::kPoisonEffect, true);
  if (cardBehaviour_) cardBehaviour_->OnPoisonedStatusChanged(true);
}

void Cell::ResetPoison() {
  isPoisoned_ = false;
  poisonTimer_ = kNoPoisonTimer;
  view_->FadePoison(false);
  marks_->Show(CellMarks::kPoisonEffect, false);
  if (cardBehaviour_) cardBehaviour_->OnPoisonedStatusChanged(false);
}

void Cell::SetFrozen(bool isFrozen, bool isSilent) {
  // The flag is set on an empty cell too; only the ice and the sound need a card.
  IsStunned = isFrozen;
  if (!IsEmpty()) {
    view_->FadeIce(isFrozen);
    if (isFrozen && !isSilent && IsLocalPlayers()) SoundsManager::PlayCardFreezeSound();
  }
  UpdateBehaviour();
}

void Cell::SetWeb(Cell* buffSource, bool isDebuff, float duration, float buffValue, bool instant) {
  BlackWidowDebuffActive = isDebuff;
  BlackWidowDuration = duration;
  // An enemy's web stores no speed-up, so the two kinds exclude each other. A friend's web of 30
  // stores 30; a call with false and 0 leaves neither, and `HasWeb` then sends it to the hiding
  // branch.
  BlackWidowAttackSpeedBuff = isDebuff ? 0 : buffValue;
  if (HasWeb()) {
    webHandler_->PlayWebCastAnimation(buffSource, instant);
  } else {
    webHandler_->HideWeb(instant);
  }
}

void Cell::SetChronosBuff(int value, float duration) {
  ChronosBuff = value;
  ChronosBuffDuration = duration;
  UpdateCellBuffs();
}

void Cell::SetWitchBuff(float value, float duration) {
  WitchBuff = value;
  WitchBuffDuration = duration;
  UpdateCellBuffs();
}

void Cell::ClearBuffs() {
  MutationDamageAmplifyBuff = MutationAttackSpeedBuff = 0;
  ChronosBuff = 0;
  ChronosBuffDuration = WitchBuff = WitchBuffDuration = 0;
  SetWeb(nullptr, false, 0, 0, true);
}
