#pragma once

// Runs a match's waves.
// TODO(unbuilt): only the rules that need no match are here.
class WaveController {
 public:
  // Whether the wave with that number, counted from 0, is a boss wave.
  static bool IsItBossWaveCondition(int waveId);
  // For reaching that public wave number in PVE.
  static int EarnedFriendshipPoints(int waves);

  static int PublicWaveNumber() { return WaveNumber + 1; }

  static inline int WaveNumber = 0;
};
