/*
 * Holds match counters and bonus flags, tied to their saved names by `RECORD` and to their limits
 * by `RANGES`. A new number needs an entry in both lists. The limits differ by kind: plain counts
 * reach 1,000,000,000, waves 10,000, and a time 366 days or 31,622,400 seconds.
 */
#pragma once

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerStats`.
struct StatsData {
  int PVPPlayed = 0;
  int PVPWon = 0;
  int PVPLost = 0;
  int PVEPlayed = 0;
  int WinStreak = 0;
  int PVEMaxWavesNumber = 0;
  int PVEWavesCompleted = 0;
  int RogueLikeMaxTime = 0;
  bool PVPMatchBonusActive = false;
  bool PVEMatchBonusActive = false;
  bool RogueLikeMatchBonusActive = false;

  RECORD(StatsData, PVPPlayed, PVPWon, PVPLost, PVEPlayed, WinStreak, PVEMaxWavesNumber, PVEWavesCompleted,
         RogueLikeMaxTime, PVPMatchBonusActive, PVEMatchBonusActive, RogueLikeMatchBonusActive)
  RANGES(StatsData, {"PVPPlayed", SavedRange::Amount}, {"PVPWon", SavedRange::Amount}, {"PVPLost", SavedRange::Amount},
         {"PVEPlayed", SavedRange::Amount}, {"WinStreak", SavedRange::Amount}, {"PVEMaxWavesNumber", SavedRange::Waves},
         {"PVEWavesCompleted", SavedRange::Waves}, {"RogueLikeMaxTime", SavedRange::Seconds})
};
