#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/game_mode_type.h"

// A stretch of road that the AI watches: an area, and inside it a line that a unit must not cross unanswered.
struct RegionLayout {
  Vec2 center{};
  Vec2 size{};
  Vec2 lineCenter{};
  Vec2 lineSize{};

  RECORD(RegionLayout, center, size, lineCenter, lineSize)
};

// Where the things of one side stand, in world units.
struct SideLayout {
  // Only a side that the AI plays has them.
  struct Regions {
    RegionLayout queen, king, exploder, berserk, warMadness, cardDestroy;

    RECORD(Regions, queen, king, exploder, berserk, warMadness, cardDestroy)
  };

  // Targets are looked for this far back from a waypoint.
  static constexpr float kLongestStretch = 10;

  Vec2 CellCenter(int index) const;
  bool IsCellGreen(int index) const;
  void Validate() const;

  Picture board;
  Vec2 boardCenter{};
  // A letter for each cell, G for green and P for purple. The first row, cells 0 to 4, is the one farthest from the
  // road's long stretch.
  std::array<std::string, 3> cellColors;
  // From one column to the next, and from one row to the next.
  Vec2 cellStep{};

  Vec2 portal{};
  Vec2 spawnPoint{};
  Vec2 cornerSpawnPoint{};
  std::vector<Vec2> waypoints;
  // The hero's centre; the tower stands below.
  Vec2 hero{};
  // For a target in the right half of the field, and for one in the left.
  std::array<Vec2, 2> eyeSpawnPositions{};
  std::optional<Regions> regions;

  RECORD(SideLayout, board, boardCenter, cellColors, cellStep, portal, spawnPoint, cornerSpawnPoint, waypoints, hero,
         eyeSpawnPositions, regions)
};

// One mode's battlefield, from assets/data/fields.
struct FieldLayout {
  // The mode in the names of files: "pvp", "pve", "rogue" or "equality".
  static std::string_view NameOf(GameModeType mode);
  static FieldLayout Load(GameModeType mode);

  void Validate() const;

  SideLayout player;
  std::optional<SideLayout> enemy;
  Picture topBar;

  RECORD(FieldLayout, player, enemy, topBar)
};
