#pragma once

#include <string>

#include "battle/cells/card_behaviour.h"
#include "battle/game_card_data.h"
#include "support/match_test.h"

// A match whose cards shoot only when the test says so, with a dummy halfway down the player's road to measure on.
class ShotTest : public MatchTest {
 protected:
  using enum CardType;

  // What a float keeps of a hit on plenty of health.
  static constexpr float kTolerance = 0.02f;
  static constexpr float kLongestFlight = 1.5f;

  // Both participants get the deck.
  void Begin(const std::vector<CardType>& deck, TestMatch match = {}) {
    match.player.cards = match.enemy.cards = deck;
    StartMatch(match);
    dummy = Stand(Mine(), 0.5f);
  }

  static Cell& Lay(const FieldSide& side, int index, CardType kind, int fieldLevel = 1) {
    Cell& cell = Put(side, index, kind, fieldLevel);
    cell.IsStunned = true;
    return cell;
  }

  // The game value of the attribute whose name has the key "Attribute_<name>_Key".
  static float Number(const GameCardData& card, const std::string& name) {
    for (const Card::Attribute& attribute : card.Definition().Attributes) {
      if (attribute.nameKey == "Attribute_" + name + "_Key") return card.GetAttributeGameValue(attribute);
    }
    throw std::invalid_argument("The card has no attribute " + name);
  }
  static float Number(CardType kind, const std::string& name = "Damage") { return Number(CardOf(Mine(), kind), name); }

  static void Launch(Cell& cell) {
    cell.Card->Definition().OnCardShoot(cell, *cell.Card);
    if (cell.CardBehaviour()) cell.CardBehaviour()->OnCardShoot(cell);
  }

  // What the unit loses in the next frame in which it is hurt; 0 when nothing comes.
  float NextHit(Handle<WaveUnit> unit, float seconds = kLongestFlight) {
    const float before = unit->Health;
    return WaitUntil([&] { return unit->Health != before; }, seconds) ? before - unit->Health : 0;
  }

  float DamageOf(Cell& cell) {
    Launch(cell);
    return NextHit(dummy);
  }

  // As when a merge happens to give the same kind.
  static void MergeIntoItself(Cell& cell) { cell.IncreaseFieldLevel(/*setRandomCard=*/false, 0); }

  Handle<Monster> dummy;
};
