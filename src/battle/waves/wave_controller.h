#pragma once

// Runs a match's waves.
// TODO(unbuilt): only the rule for boss waves is here.
class WaveController {
 public:
  // Whether the wave with that number, counted from 0, is a boss wave.
  static bool IsItBossWaveCondition(int waveId);
};
