#pragma once

#include <array>
#include <optional>

#include "engine/render/picture.h"

struct RankData;

// The player's rating, won and lost in PVP, and the rank from 1 to 20 that it amounts to.
class PlayerRank {
 public:
  static constexpr int MaxLevel = 20;

  // Levels count from 1 here. The threshold of a level outside the table is that of the nearest one.
  static int GetLevelPoints(int level);
  static int MaxLevelPoints() { return pointsToUpgrade.back(); }
  // The level that these points reach; 0 for negative points.
  static int GetLevelForCurrentPoints(int points);
  // The level whose threshold is exactly that.
  static std::optional<int> GetLevelForPoints(int points);

  // Without a record it reads its local file.
  explicit PlayerRank(const RankData* saved = nullptr);

  void Save(bool toCloud) const;
  RankData GetSaveSnapshot() const;

  // A negative value takes points away, and can lower the rank.
  void AddPoints(int value);
  void OnGameWon(int bonusPercent);
  void OnGameLost();

  int PublicLevel() const { return currentLevel + 1; }
  bool IsMaxLevel() const { return PublicLevel() == MaxLevel; }
  // The next threshold; at the highest level, the current points.
  int NextPoints() const;
  // How much of the way to the next level is done, from 0 to 1; 1 at the highest level.
  float ShareOfLevel() const;
  Picture RankLogo() const;

  int Points = 0;
  int MaxEarnedPoints = 0;

 private:
  static constexpr std::array<int, MaxLevel> pointsToUpgrade = {0,     200,   500,   800,   1000,  1500,  2000,
                                                                2500,  3000,  3500,  4000,  5000,  7000,  10000,
                                                                15000, 20000, 30000, 50000, 70000, 100000};

  void Load(const RankData* saved);
  void UpdateLevel();

  int currentLevel = 0;
};
