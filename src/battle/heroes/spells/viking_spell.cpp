/*
 * Chooses the targets of a cast and launches one pooled axe at each. Prepare fills the pool, Cast
 * picks the cards and throws, and from then on each axe flies and strikes by itself.
 */
#include "battle/heroes/spells/viking_spell.h"

#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/heroes/viking_axe.h"
#include "battle/units/wave_unit.h"
#include "core/random.h"
#include "gamedata/hero_kinds.h"

namespace {

constexpr int kAxesToCards = 2;

// A missing side and a side without cards both give null, which ThrowAtCard skips.
Cell* PickCard(const FieldSide* side) {
  const FieldSide::CellList cells = side ? side->GetCellsWithCards() : FieldSide::CellList();
  return cells.empty() ? nullptr : Random::Rules().Pick(cells);
}

}  // namespace

VikingSpell::VikingSpell(GameHero& hero) : HeroSpell(hero), axes_(hero) {}

// Room for one full cast: with 3 axes for units, 5 are reserved.
void VikingSpell::Prepare() { axes_.Reserve(AxesToUnits() + kAxesToCards); }

int VikingSpell::AxesToUnits() const { return Truncate(ValueOf(Definition<VikingHero>().AxesToUnitsCount())); }

void VikingSpell::Cast() {
  // Both cards are picked before any axe is thrown, so neither choice depends on what the throws
  // change.
  Cell* const ownCard = PickCard(&Side());
  Cell* const oppositeCard = PickCard(Side().Opposite());
  ThrowAtUnits();
  ThrowAtCard(ownCard, /*increase=*/false);
  ThrowAtCard(oppositeCard, /*increase=*/Game::IsPVEMode());
}

void VikingSpell::ThrowAtUnits() {
  FieldSide::UnitList units = Side().GetUnitsOrder();
  for (int left = AxesToUnits(); left > 0 && !units.empty(); --left) {
    // The upper bound is excluded: 4 units give an index from 0 to 3.
    const auto picked = units.begin() + Random::Rules().Range(0, static_cast<int>(units.size()));
    NewAxe().SetUnitTarget(Side().Participant(), **picked, Data());
    // A picked unit leaves the local list, so it gets one axe at most; 3 axes and 2 units make 2
    // throws.
    units.erase(picked);
  }
}

void VikingSpell::ThrowAtCard(Cell* cell, bool increase) {
  // Cards answer to a lost level, so the first axe may have emptied the second one's cell.
  if (cell && !cell->IsEmpty()) NewAxe().SetCellTarget(Side().Participant(), *cell, increase);
}

// The axe must appear at the hero, since its throw takes the current position as the start of the
// flight.
VikingAxe& VikingSpell::NewAxe() { return axes_.Spawn(hero_.WorldPosition()); }
