#pragma once

#include <vector>

#include "shell/widgets/custom_ui_button.h"

class NumberPanel;

// A button that leads to rewards. While some are waiting it lights up and counts them on a badge.
class RewardsButton : public CustomUIButton {
 public:
  void SetData(int number);

 protected:
  RewardsButton(Picture noRewardsSprite, Picture withRewardsSprite);

  NumberPanel& _numberPanel;
  std::vector<Node*> _activeWhenNoRewards;
  std::vector<Node*> _activeWhenWithRewards;

 private:
  Picture _noRewardsSprite;
  Picture _withRewardsSprite;
};

// One of the small captioned buttons down both sides of the fight page.
class SideButton : public RewardsButton {
 public:
  static constexpr Vec2 kSize{92, 92};
  // The side of the screen that the button stands on.
  enum class Edge { Left, Right };

  SideButton(Picture icon, std::string_view captionKey, Edge edge, Picture face = "ui/button_slate");
};
