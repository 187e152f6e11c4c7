/*
 * Assembles a mode's battlefield from its layout and passes match events to the sides in it. Most
 * calls go to the player's side first and then to the enemy's, if there is one. Card dragging
 * concerns the player's side alone, and also reaches the card destroy controller when destroying
 * is allowed.
 */
#include "battle/field/field.h"

#include "battle/battle_layers.h"
#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/field/cards_bar.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/shake_controller.h"
#include "battle/player.h"
#include "engine/render/sprite.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/locations/location_controller.h"

namespace {

constexpr Vec2 kTopBarSize{7.2f, Field::kTopBarHeight};

// Outside the tutorial cards may always be destroyed; during it, only once CanDestroyCards is set.
bool MayDestroyCards() { return !TutorialController::IsActive || TutorialController::CanDestroyCards; }

}  // namespace

Field::Field(GameModeType mode) : arena(Add()), topBar(Add()), cardsBar(Add<CardsBar>()) {
  // Not const, because the sides' layouts are moved out of it below.
  FieldLayout layout = FieldLayout::Load(mode);
  topBar.sortingOrder = Depth::kControls;
  // A sprite is placed by its centre, so half the size puts the bar's corner at the node's origin.
  topBar.Add<Sprite>(layout.topBar, kTopBarSize, kTopBarSize / 2.0f);

  locationController_ = &arena.Add<Location::LocationController>(mode);
  // Each side gets the bar that will carry its hand. Without an enemy layout EnemySide stays null,
  // hence the checks in the methods below.
  if (layout.enemy) EnemySide = &arena.Add<FieldSide>(std::move(*layout.enemy), /*isPlayerSide=*/false, topBar);
  PlayerSide = &arena.Add<FieldSide>(std::move(layout.player), /*isPlayerSide=*/true, cardsBar);
  Shaker = &Attach<ShakeController>();
}

void Field::InitCells() {
  PlayerSide->InitCells();
  if (EnemySide) EnemySide->InitCells();
}

void Field::OnGameStart() {
  // Game::Player, and Game::Enemy where there is an enemy side, must be set by now.
  PlayerSide->OnGameStart(Game::Player->Cards);
  if (EnemySide) EnemySide->OnGameStart(Game::Enemy->Cards);
}

void Field::OnGameEnd() {
  PlayerSide->OnGameEnd();
  if (EnemySide) EnemySide->OnGameEnd();
}

void Field::OnGameEndAfterTimeout() {
  PlayerSide->OnGameEndAfterTimeout();
  if (EnemySide) EnemySide->OnGameEndAfterTimeout();
  SetActive(false);
}

void Field::OnNewWaveStart() {
  PlayerSide->OnNewWaveStart();
  if (EnemySide) EnemySide->OnNewWaveStart();
}

void Field::UpdateFieldBuffs() {
  PlayerSide->UpdateFieldBuffs();
  if (EnemySide) EnemySide->UpdateFieldBuffs();
}

void Field::OnCardDragStart(Cell& cell) {
  PlayerSide->OnCardDragStart(cell);
  if (MayDestroyCards()) CardDestroyController::Instance->OnCardDragStarted(cell);
}

void Field::OnCardDragEnd(Cell& cell) {
  PlayerSide->OnCardDragEnd();
  if (MayDestroyCards()) CardDestroyController::Instance->OnCardDragEnded(cell);
}
