#pragma once

#include "engine/audio/sound.h"
#include "gamedata/rune_counts.h"
#include "shell/currency/flying_icons.h"

// The bursts of icons that carry one currency to its counter. The first icon to arrive runs the burst's callback.
class CurrencyRefillAnimation : public FlyingIcons {
 public:
  static constexpr int maxPrefabs = 10;
  static constexpr int kFullBurst = -1;

  struct Look {
    Picture icon;
    // As a burst starts, and as each icon arrives. Either may be missing.
    Sound appearSound;
    Sound soundOnTargetAchieved;
  };

  explicit CurrencyRefillAnimation(const Look& look) : FlyingIcons(maxPrefabs), look_(look) {}

  // A burst flies to the latest target that is showing, or else to the first.
  void AddTarget(Widget& target);

  void PlayAnimation(Vec2 from, int amount, Action onTargetAchieved);
  // One icon for each rune, with its own picture.
  void PlayRunesAnimation(const RuneCounts& runes, Vec2 from, Action onTargetAchieved);

 private:
  void Burst(const std::vector<Picture>& icons, Vec2 from, Action onTargetAchieved);
  Vec2 Destination() const;

  Look look_;
  std::vector<Handle<Widget>> targets_;
};
