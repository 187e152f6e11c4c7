#pragma once

#include <vector>

#include "core/record.h"

// What the explosion of a sacrificed card does, by the card's field level.
struct CardDestroyBalance {
  struct LevelData {
    int Level = 0;
    // The radius, in world units.
    float Range = 0;
    // Shares of a unit's maximum health.
    float MonsterHealthDamage = 0;
    float BossHealthDamage = 0;

    RECORD(LevelData, Level, Range, MonsterHealthDamage, BossHealthDamage)
  };

  bool SystemEnabled() const { return _systemEnabled; }
  // Of several entries for one level, the last counts. Throws when there is none.
  const LevelData& LevelsData(int level) const;
  void Validate() const;

  bool _systemEnabled = false;
  std::vector<LevelData> _levelsDataArr;

  RECORD(CardDestroyBalance, _systemEnabled, _levelsDataArr)
};
