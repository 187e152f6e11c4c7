/*
 * Turns a mode into the name of its layout asset, loads it, and answers where a cell lies and what
 * colour it has. The checks reject layouts that the board, the road or the AI could not use.
 */
#include "battle/field/field_layout.h"

#include "battle/field/field_side.h"
#include "core/json.h"

// Cell 7 is column 2, row 1, the middle of the board, so it lands on boardCenter. Cell 0 lies two
// column steps and one row step before it.
Vec2 SideLayout::CellCenter(int index) const {
  const Vec2 place(index % FieldSide::CellsColumns, index / FieldSide::CellsColumns);
  const Vec2 middle = Vec2(FieldSide::CellsColumns - 1, FieldSide::CellsRows - 1) / 2.0f;
  return boardCenter + (place - middle) * cellStep;
}

bool SideLayout::IsCellGreen(int index) const {
  return cellColors.at(index / FieldSide::CellsColumns).at(index % FieldSide::CellsColumns) == 'G';
}

void SideLayout::Validate() const {
  for (const std::string& row : cellColors) {
    Require(row.size() == FieldSide::CellsColumns && row.find_first_not_of("GP") == std::string::npos,
            "cellColors: expected five letters a row, each G or P");
  }
  Require(!waypoints.empty(), "waypoints: the road needs at least one");
  // The first stretch runs from the spawn point, so the first waypoint must differ from it.
  Vec2 previous = spawnPoint;
  for (const Vec2& waypoint : waypoints) {
    const float length = glm::distance(std::exchange(previous, waypoint), waypoint);
    Require(length > 0 && length <= kLongestStretch, "waypoints: a stretch must be longer than 0, and 10 at most");
  }
}

std::string_view FieldLayout::NameOf(GameModeType mode) {
  // The order must match the values of GameModeType, which index this array; a value beyond it
  // throws.
  static constexpr std::array<std::string_view, 4> kNames{"pvp", "pve", "rogue", "equality"};
  return kNames.at(static_cast<std::size_t>(mode));
}

FieldLayout FieldLayout::Load(GameModeType mode) {
  return LoadAsset<FieldLayout>("fields/" + std::string(NameOf(mode)));
}

void FieldLayout::Validate() const { Require(!enemy || enemy->regions, "enemy: the AI needs regions"); }
