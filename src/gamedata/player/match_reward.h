#pragma once

#include <cstdint>
#include <utility>

#include "core/math.h"
#include "gamedata/rune_counts.h"

// What a finished match paid the player, for the end screens and the live events to read. It only holds the values:
// whoever sets one also pays it. Coins are those before the x2-gold period doubles them.
struct MatchReward {
  void SetCoins(int base, int winStreak, int bonus) {
    BaseCoins = base;
    WinStreakCoins = winStreak;
    BonusCoins = bonus;
    TotalCoins = Saturate(std::int64_t{base} + winStreak + bonus);
  }
  void SetRating(int base, int winStreak, int bonus) {
    BaseRating = base;
    WinStreakRating = winStreak;
    BonusRating = bonus;
  }
  void SetStars(int base, int bonus) {
    BaseStars = base;
    BonusStars = bonus;
  }
  void SetBonus(bool active) { BonusActive = active; }
  void SetFriendshipPoints(int points) { FriendshipPoints = points; }
  void SetRunes(RuneCounts runes) { Runes = std::move(runes); }
  void SetTime(float seconds) { GameTime = Truncate(seconds); }
  void SetSuspicionsCount(int count) { SuspicionsCount = count; }

  int TotalRating() const { return Saturate(std::int64_t{BaseRating} + WinStreakRating + BonusRating); }
  int TotalStars() const { return Saturate(std::int64_t{BaseStars} + BonusStars); }

  int SuspicionsCount = 0;
  bool BonusActive = false;  // A video was watched for this match's bonus.
  int BaseCoins = 0;
  int WinStreakCoins = 0;
  int BonusCoins = 0;
  int BaseRating = 0;  // Negative for a loss.
  int WinStreakRating = 0;
  int BonusRating = 0;
  int FriendshipPoints = 0;
  int TotalCoins = 0;
  int BaseStars = 0;
  int BonusStars = 0;
  int GameTime = 0;  // Seconds; set for a lost match only.
  RuneCounts Runes;
};
