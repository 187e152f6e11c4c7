#pragma once

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/pool.h"

class CardCallAnimation;
class CardCastAnimation;
class CardExplosionAnimation;
class CardsMergeAnimation;
class CardsSwapAnimation;
class Cell;
class GameCardData;
class MonsterCallAnimation;
class OnslaughtExplosionAnimation;
class Particles;
class WebThrowAnimation;

// Starts every visible movement of a card on the field. Each is a pooled object that plays a fixed timeline, calls
// back into its cell at the climax and removes itself; neither a freeze nor the end of the match stops it.
//
// It is a child of the world.
class AnimationsController final : public Node, public Single<AnimationsController> {
 public:
  AnimationsController();

  // The sparkle of a press on the cast button.
  void CastCardButtonAnimation();
  // The player's cards fly from the cast button; the other participant's appear on the spot.
  void CastCardAnimation(const GameCardData& card, Cell& cell, bool isPlayer);
  // One card throws another.
  void CastCardAnimation(const GameCardData& card, Cell& fromCell, Cell& toCell);
  // A summoned card takes shape.
  void CallCardAnimation(Cell& cell);
  // These three show the cards that the cells hold now, so they come before the change.
  void CardsMergeAnimaiton(Cell& from, Cell& to, Vec2 position);
  void CardsSwapAnimation(Cell& card1, Cell& card2);
  void CardsFlyingToBoss(Cell& card, const Node& boss);
  // A blast on a cell, and the flash of a card whose level has changed. Both redraw the cell.
  void CardExplosion(Cell& cell);
  void CardLevelUp(Cell& cell, int prevLevel);
  void OnslaughtExplosion(Cell& card);
  void MonsterResurrectionAnimation(Vec2 spawnPosition);
  void PlayWebThrowAnimation(const Node& webSource, const Node& webTarget, Action onThrew);

 private:
  Pool<Particles> buttonPresses_;
  Pool<CardCastAnimation> casts_;
  Pool<CardsMergeAnimation> merges_;
  Pool<::CardsSwapAnimation> flights_;
  Pool<CardCallAnimation> calls_;
  Pool<CardExplosionAnimation> explosions_;
  Pool<OnslaughtExplosionAnimation> onslaughts_;
  Pool<MonsterCallAnimation> risings_;
  Pool<WebThrowAnimation> webs_;
};
