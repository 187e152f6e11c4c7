#pragma once

#include "battle/field/field_layout.h"
#include "engine/scene/node.h"

class CardsBar;
class Cell;
class FieldSide;
class ShakeController;
namespace Location {
class LocationController;
}

// The battlefield of one mode: its scenery, the player's side, the opposite side if the mode has one, and the two bars
// that frame them. It is created when its mode is first chosen and then lasts as long as the main scene.
//
// The interface slides and scales the three parts below; each rests at position zero and scale one.
class Field final : public Node {
 public:
  explicit Field(GameModeType mode);

  void InitCells();
  void OnGameStart();
  void OnGameEnd();
  // Empties both sides and switches the field off.
  void OnGameEndAfterTimeout();
  void OnNewWaveStart();

  // The player picked up the card on that cell, and let go of it.
  void OnCardDragStart(Cell& cell);
  void OnCardDragEnd(Cell& cell);
  // Recomputes the field buffs of both sides.
  void UpdateFieldBuffs();

  Location::LocationController& LocationController() const { return *locationController_; }

  // The backdrop and the sides.
  Node& arena;
  // The strip along the top, with the other participant's hand. The interface adds its labels to it.
  Node& topBar;
  // In world units, down from the top bar's position.
  static constexpr float kTopBarHeight = 1;
  // The strip along the bottom, with the mana, the cast button and the player's hand.
  CardsBar& cardsBar;

  FieldSide* PlayerSide = nullptr;
  // Null in the modes that are fought alone.
  FieldSide* EnemySide = nullptr;
  ShakeController* Shaker = nullptr;

 private:
  Location::LocationController* locationController_ = nullptr;
};
