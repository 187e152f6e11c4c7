#pragma once

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "battle/units/boss.h"
#include "battle/units/monster.h"
#include "harness/matches.h"
#include "support/game_test.h"

// A real match in the whole game, in which nothing happens unless the test makes it: no waves, no AI, and critical
// hits that do plain damage (see `TestMatch` for the other choices).
//
//   StartMatch({.player = {.cards = {CardType::WIND}}});
//   Put(Mine(), 7, CardType::WIND, 2);
//   const Handle<Monster> monster = Stand(Mine(), 0.5f, 1000);
//   Wait(1);
class MatchTest : public GameTest {
 protected:
  static constexpr float kPlentyOfHealth = 100000;

  void StartMatch(const TestMatch& match = {}) { StartTestMatch(*this, match); }

  static FieldSide& Mine() { return *Game::GameField->PlayerSide; }
  static FieldSide& Theirs() { return *Game::GameField->EnemySide; }
  static Cell& CellAt(const FieldSide& side, int index) { return *side.Cells().at(index); }

  // The side's match card of that kind, which must be in its deck.
  static GameCardData& CardOf(const FieldSide& side, CardType kind) {
    for (GameCardData& card : side.Participant().Cards) {
      if (card.Type() == kind) return card;
    }
    throw std::invalid_argument("That kind is not in the deck");
  }

  // Puts a card on a cell as if its cast had just landed. No frame passes, and nothing is paid or counted.
  static Cell& Put(const FieldSide& side, int index, CardType kind, int fieldLevel = 1) {
    Cell& cell = CellAt(side, index);
    cell.ResetCell(/*updateUI=*/false);
    cell.SetCard(CardOf(side, kind), /*casted=*/true, /*summoned=*/false, fieldLevel);
    cell.OnCardCast();
    return cell;
  }

  // A monster that sets out from the portal. It walks unless the test stops it.
  static Handle<Monster> Spawn(FieldSide& side, float health = kPlentyOfHealth) { return AddMonster(side, health); }

  // A monster that stands still at that share of the road, from 0 to 1, until `Movement.SetCasting(false)`.
  // A few frames pass while it gets there.
  Handle<Monster> Stand(FieldSide& side, float share, float health = kPlentyOfHealth);
  // A boss that stands in the portal.
  Handle<Boss> StandBoss(FieldSide& side, float health = kPlentyOfHealth);
};
