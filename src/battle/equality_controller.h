#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

class WaveUnit;

// The rule that ends an equality match: a weighted count of the units alive on the loop. When it reaches the mode's
// maximum the field is overrun and the match is lost. It is a component of the main scene.
class EqualityController final : public Component {
 public:
  EqualityController();

  // After every change of `Score` during a match.
  static inline Signal<> OnScoreUpdated;

  static inline int Score = 0;
  static inline int MaxScore = 0;
  // From here on the interface warns.
  static inline int DangerScore = 0;

 private:
  void OnGameStarted();
  void OnGameEnded();
  // These two listen only while an equality match runs.
  void OnUnitSpawned(const WaveUnit& unit) const;
  void OnUnitDied(const WaveUnit& unit) const;
};
