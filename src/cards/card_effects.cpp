/*
 * Helpers for card effects that reach several targets or need showing. GetMonsters and
 * PickOppositeCards only select, from the units or cards of one side, while the rest act on the
 * cell they are given and show the result there.
 */
#include "cards/card_effects.h"

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/player.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/wave_unit.h"
#include "engine/particles/particles.h"

namespace {

// Above the card, where the flash of a merge does not hide it.
constexpr Vec2 kManaOffset(0, -Cell::kSize / 2);

}  // namespace

void GetMonsters(const FieldSide& side, FieldSide::UnitList& monsters, bool WaveUnit::*unless) {
  side.GetUnitsOrder(monsters);
  // With no flag given, only bosses are dropped, and the null test must come before the flag is
  // read. The units that stay keep the side's order.
  std::erase_if(monsters, [unless](Handle<WaveUnit> unit) { return unit->IsBoss() || (unless && (*unit).*unless); });
}

FieldSide::CellList PickOppositeCards(const Cell& cell, int count, bool (*fits)(const Cell&)) {
  FieldSide::CellList picked;
  if (!cell.EnemyFieldSide) return picked;
  for (Cell* candidate : cell.EnemyFieldSide->GetCellsWithCards()) {
    if (!fits || fits(*candidate)) picked.push_back(candidate);
  }
  // Drawing after the filter makes the count apply to fitting cards: of five that fit, a count of
  // 2 keeps two, while a single one that fits is returned alone.
  KeepRandom(picked, count);
  return picked;
}

void PayMana(const Cell& cell, int mana) {
  cell.Player->AddEnergy(mana);
  // Both players are paid, but only the local one sees the mana rise.
  if (cell.IsLocalPlayers()) UnitFeedback::Instance->ShowMana(cell.WorldPosition() + kManaOffset, mana);
}

void ShowReach(const Cell& cell, Vec2 target) {
  UnitFeedback::Instance->ShowBolt(cell.WorldPosition(), target, cell.Card->Definition().DamageSource.DamageColor);
}

Particles& AddCellEffect(Cell& cell, std::string_view effect) {
  Particles& particles = cell.Add<Particles>(effect);
  particles.sortingOrder = Depth::kEffects;
  return particles;
}
