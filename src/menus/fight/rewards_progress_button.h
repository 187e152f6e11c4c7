#pragma once

#include "menus/fight/rewards_button.h"
#include "shell/widgets/progress/smooth_progress_fill.h"

// A wide rewards button with a bar that shows the way to the next reward.
class RewardsProgressButton : public RewardsButton {
 public:
  static constexpr int kNoUpperLimit = -1;

  struct Look {
    Picture face;
    Picture faceWithRewards;
    Picture icon;
    Picture fill;
    std::string_view captionKey;
    // The bar and its numbers roll to a new value.
    bool isSmooth = false;
    // A present at the end of the bar, which swells when there is something to take.
    bool hasPrize = false;
  };

  explicit RewardsProgressButton(const Look& look);

  // From `upperLimit` on, the bar shows the current amount alone.
  void SetData(int current, int max, int rewardsNumber, int upperLimit = kNoUpperLimit);

  Image& icon;

 private:
  void AddPrize();

  SmoothProgressFill* _smoothProgress = nullptr;
  bool isSmooth_;
};
