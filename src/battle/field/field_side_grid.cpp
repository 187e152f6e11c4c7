// The part of `FieldSide` that knows the shape of the board: neighbours, corners and lines, and the bonuses of the two
// kinds of card that stand in formation.

#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/game_card_data.h"

namespace {

using Indices = std::span<const int>;

// Cells are numbered row by row, five to a row in three rows, so 7 is column 2 of row 1. All the
// tables below are written for that shape and must change with it.
constexpr int kCenter = 7;
constexpr std::array kCorners{0, 4, 10, 14};
constexpr std::array kCritCorners{0, 4};
constexpr std::array kAttackSpeedCorners{10, 14};
constexpr std::array kCenterColumn{2, 7, 12};
constexpr std::array kCenterRow{5, 6, 7, 8, 9};
// Cells 1, 2 and 3 of the first row are not border in any mode. Outside PVP the last column drops
// out too, except for 14, which belongs to the last row.
constexpr std::array kPvpBorder{0, 4, 5, 9, 10, 11, 12, 13, 14};
constexpr std::array kOtherBorder{0, 5, 10, 11, 12, 13, 14};

// In columns and rows; the straight ones come first.
constexpr std::array<glm::ivec2, 8> kNeighbourSteps{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
// Relies on the four straight steps standing first in the table above.
constexpr std::size_t kStraightSteps = 4;

// The -1 that `IndexOf` gives for a foreign cell is in none of the tables, so the position checks
// below answer false for it.
bool IsAmong(int index, Indices indices) { return std::ranges::count(indices, index) > 0; }

bool AllHold(const FieldSide& side, Indices indices, CardType kind) {
  return std::ranges::all_of(indices, [&](int index) { return side.Cells()[index]->Holds(kind); });
}

// Dereferences the card, so callers first make sure through `AllHold` that the cell has one.
Card::FormationBonus BonusOf(const Cell& cell) {
  return cell.Card->Definition().GetFormationBonus(*cell.Card->CardData);
}

// Both corners must hold a dwarf, and then their bonuses add up: 0.1 and 0.2 give 0.3. A single
// dwarf gives nothing, not half.
float DwarfPairBonus(const FieldSide& side, const std::array<int, 2>& pair, float Card::FormationBonus::*bonus) {
  if (!AllHold(side, pair, CardType::DWARF)) return 0;
  return BonusOf(*side.Cells()[pair[0]]).*bonus + BonusOf(*side.Cells()[pair[1]]).*bonus;
}

}  // namespace

// The result is a separate list in cell order, so a caller can change the board while walking it.
FieldSide::CellList FieldSide::GetCellsWithCards() const {
  CellList found;
  std::ranges::remove_copy_if(cells_, std::back_inserter(found), &Cell::IsEmpty);
  return found;
}

FieldSide::CellList FieldSide::GetEmptyCells() const {
  CellList found;
  std::ranges::copy_if(cells_, std::back_inserter(found), &Cell::IsEmpty);
  return found;
}

// For cell 4, in the last column of the first row, the straight neighbours are 3 and 9, and the
// diagonal adds 8.
FieldSide::CellList FieldSide::GetNeighbours(const Cell& cell, bool allowDiagonal) const {
  CellList found;
  const int index = IndexOf(cell);
  if (index < 0) return found;
  for (const glm::ivec2& step :
       std::span(kNeighbourSteps).first(allowDiagonal ? kNeighbourSteps.size() : kStraightSteps)) {
    const int column = index % CellsColumns + step.x;
    const int row = index / CellsColumns + step.y;
    // Columns are checked apart from rows because the index alone would wrap: the step right from
    // cell 4 would land on cell 5, at the start of the next row.
    if (column < 0 || column >= CellsColumns || row < 0 || row >= CellsRows) continue;
    found.push_back(cells_[row * CellsColumns + column]);
  }
  return found;
}

FieldSide::CellList FieldSide::GetCorners() const {
  CellList corners;
  for (const int index : kCorners) corners.push_back(cells_[index]);
  return corners;
}

// Compares addresses, not contents, so a cell of the other side gives -1.
int FieldSide::IndexOf(const Cell& cell) const {
  const auto found = std::ranges::find(cells_, &cell);
  return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

bool FieldSide::IsCellInTheCorner(const Cell& cell) const { return IsAmong(IndexOf(cell), kCorners); }

bool FieldSide::IsCellInCenter(const Cell& cell) const { return IndexOf(cell) == kCenter; }

bool FieldSide::IsCellInCenterVertical(const Cell& cell) const { return IsAmong(IndexOf(cell), kCenterColumn); }

bool FieldSide::IsCellInCenterHorizontal(const Cell& cell) const { return IsAmong(IndexOf(cell), kCenterRow); }

bool FieldSide::IsCellOnTheBorder(const Cell& cell) const {
  // The two arrays differ in length and thus in type; converting both to spans gives the
  // conditional a common type.
  return IsAmong(IndexOf(cell), Game::IsPVPMode() ? Indices(kPvpBorder) : Indices(kOtherBorder));
}

void FieldSide::ShowFormationPlates(std::span<const GameCardData> cards) {
  if (std::ranges::count(cards, CardType::DWARF, &GameCardData::Type) > 0) {
    for (const int index : kCorners) cells_[index]->UpdateDwarfPlate(true, /*top=*/IsAmong(index, kCritCorners));
  }
  if (std::ranges::count(cards, CardType::FENG_SHUI, &GameCardData::Type) > 0) {
    for (int index = 0; index < kCellCount; ++index) {
      const bool givesAttackSpeed = IsAmong(index, kCenterRow);
      const bool givesDamage = IsAmong(index, kCenterColumn);
      // The centre cell lies on both lines and gets both marks.
      if (givesAttackSpeed || givesDamage) cells_[index]->UpdateFengShuiPlayer(givesAttackSpeed, givesDamage);
    }
  }
}

// The buffs are assigned, not added to, so repeated calls do not pile up, and a broken pair falls
// back to 0.
void FieldSide::UpdateDwarfBuffs() {
  DwarfCritChanceBuff = DwarfPairBonus(*this, kCritCorners, &Card::FormationBonus::critChance);
  DwarfAttackSpeedBuff = DwarfPairBonus(*this, kAttackSpeedCorners, &Card::FormationBonus::attackSpeed);
}

// Every cell is written, so that a card which takes a feng shui card's place does not inherit its bonus.
void FieldSide::UpdateFengShuiBuffs() {
  const bool isColumnWhole = AllHold(*this, kCenterColumn, CardType::FENG_SHUI);
  const bool isRowWhole = AllHold(*this, kCenterRow, CardType::FENG_SHUI);
  for (int index = 0; index < kCellCount; ++index) {
    Cell& cell = *cells_[index];
    // `BonusOf` is reached only when the whole line holds feng shui cards, so an empty cell is
    // never asked. With both lines whole, which takes seven cards, the centre gets both bonuses.
    cell.FengShuiDamageAmplifyBuff = isColumnWhole && IsAmong(index, kCenterColumn) ? BonusOf(cell).damageAmplify : 0;
    cell.FengShuiAttackSpeedBuff = isRowWhole && IsAmong(index, kCenterRow) ? BonusOf(cell).attackSpeed : 0;
  }
}
