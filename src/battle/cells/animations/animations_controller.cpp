/*
 * Starts the cards' animations: each method spawns an object from the pool of its kind at a world
 * position and hands it what it needs. No handle to a running animation is kept, so nothing here
 * can stop one or wait for it. Animations that call back into a cell hold a plain pointer to it
 * while they wait, so the cell must outlive them.
 */
#include "battle/cells/animations/animations_controller.h"

#include "battle/battle_layers.h"
#include "battle/cells/animations/card_call_animation.h"
#include "battle/cells/animations/card_cast_animation.h"
#include "battle/cells/animations/card_explosion_animation.h"
#include "battle/cells/animations/cards_merge_animation.h"
#include "battle/cells/animations/cards_swap_animation.h"
#include "battle/cells/animations/monster_call_animation.h"
#include "battle/cells/animations/onslaught_explosion_animation.h"
#include "battle/cells/animations/web_throw_animation.h"
#include "battle/cells/look/cell_preload.h"
#include "battle/field/cards_bar.h"
#include "battle/field/field.h"
#include "battle/game.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/custom_button.h"

namespace {

constexpr float kButtonEffectLifetime = 1.2f;

// Goes through the current field at every call, so it needs a field to exist.
Vec2 CastButtonPosition() { return Game::GameField->cardsBar.CastButton().WorldPosition(); }

}  // namespace

AnimationsController::AnimationsController()
    : buttonPresses_(*this, "cells/cast_press"),
      casts_(*this),
      merges_(*this),
      flights_(*this),
      calls_(*this),
      explosions_(*this),
      onslaughts_(*this),
      risings_(*this),
      webs_(*this) {
  // 46000 puts the flying cards above the controls at 45000 and below a dragged card at 47000.
  sortingOrder = Depth::kFlyingCards;
  Game::OnGameStarted.Connect(*this, PreloadCellPictures);
}

void AnimationsController::CastCardButtonAnimation() {
  Particles& effect = buttonPresses_.Spawn(CastButtonPosition());
  effect.Play();
  // These are bare particles with no timeline of their own to end them, so their removal is
  // scheduled here.
  effect.DestroyAfter(kButtonEffectLifetime);
}

void AnimationsController::CastCardAnimation(const GameCardData& card, Cell& cell, bool isPlayer) {
  if (isPlayer) SoundsManager::PlayCardCastedSound();
  casts_.Spawn(isPlayer ? CastButtonPosition() : cell.WorldPosition()).SetData(card, cell);
}

// Has no isPlayer flag: the side of the throwing cell decides whether there is a sound.
void AnimationsController::CastCardAnimation(const GameCardData& card, Cell& fromCell, Cell& toCell) {
  casts_.Spawn(fromCell.WorldPosition()).SetData(card, toCell);
  if (fromCell.IsLocalPlayers()) SoundsManager::PlayBookCardCastSound();
}

void AnimationsController::CallCardAnimation(Cell& cell) { calls_.Spawn(cell.WorldPosition()).SetData(cell); }

void AnimationsController::CardsMergeAnimaiton(Cell& from, Cell& to, Vec2 position) {
  merges_.Spawn(position).SetData(from, to);
  if (from.IsLocalPlayers()) SoundsManager::PlayCardMergedSound();
}

// Each flight settles only its destination: the first lands on card2 and the second on card1, so
// both are needed to redraw the pair.
void AnimationsController::CardsSwapAnimation(Cell& card1, Cell& card2) {
  flights_.Spawn(card1.WorldPosition()).SetData(card1, card2);
  flights_.Spawn(card2.WorldPosition()).SetData(card2, card1);
}

// A plain node as the target selects the flight that calls no cell back, so redrawing the cell is
// left to the caller.
void AnimationsController::CardsFlyingToBoss(Cell& card, const Node& boss) {
  flights_.Spawn(card.WorldPosition()).SetData(card, boss);
}

void AnimationsController::CardExplosion(Cell& cell) { explosions_.Spawn(cell.WorldPosition()).PlayAnimation(cell); }

// Shares the merge pool, as this flash is a merge without the flight.
void AnimationsController::CardLevelUp(Cell& cell, int prevLevel) {
  merges_.Spawn(cell.WorldPosition()).PlayLevelUpAnimation(cell, prevLevel);
}

void AnimationsController::OnslaughtExplosion(Cell& card) {
  onslaughts_.Spawn(card.WorldPosition()).PlayAnimation(card);
}

void AnimationsController::MonsterResurrectionAnimation(Vec2 spawnPosition) { risings_.Spawn(spawnPosition).Play(); }

void AnimationsController::PlayWebThrowAnimation(const Node& webSource, const Node& webTarget, Action onThrew) {
  const Vec2 start = webSource.WorldPosition();
  // Only positions are handed over, so a target that moves after the throw is not followed.
  webs_.Spawn(start).SetTarget(start, webTarget.WorldPosition(), std::move(onThrew));
}
