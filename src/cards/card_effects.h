#pragma once

#include <algorithm>
#include <string_view>

#include "battle/field/field_side.h"
#include "gamedata/utils/list_extensions.h"

class Particles;

// What the kinds with effects beyond their shot have in common: choosing several targets, and showing what they did.

template <class List>
void KeepFirst(List& list, int count) {
  if (std::ssize(list) > count) list.resize(std::max(count, 0));
}

template <class List>
void KeepRandom(List& list, int count) {
  ListExtensions::Shuffle(list);
  KeepFirst(list, count);
}

// Fills `monsters` with the side's order of units, less the bosses and those that have the flag set.
void GetMonsters(const FieldSide& side, FieldSide::UnitList& monsters, bool WaveUnit::*unless = nullptr);
// Up to `count` random cards of the side opposite the cell, of those that fit. None where the player fights alone.
FieldSide::CellList PickOppositeCards(const Cell& cell, int count, bool (*fits)(const Cell&) = nullptr);

// Gives the cell's owner mana, which is seen rising from the cell.
void PayMana(const Cell& cell, int mana);
// An arc in the colour of the cell's card, from the cell to what its effect has reached.
void ShowReach(const Cell& cell, Vec2 target);
// Particles that belong to the cell, and so play on when a merge replaces the card.
Particles& AddCellEffect(Cell& cell, std::string_view effect);
