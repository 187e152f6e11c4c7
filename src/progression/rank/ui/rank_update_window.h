#pragma once

#include "shell/popups/popup_window.h"

class RankBadge;

// Tells the player that a match has changed their rank: the new emblem large, and under it the step from the old one.
class RankUpdateWindow final : public PopupWindow {
 public:
  RankUpdateWindow();

  // From that public level to the current one.
  void SetChange(int publicLevelBefore);

 private:
  Image* rays_;
  RankBadge* emblem_;
  RankBadge* oldBadge_;
  Image* changePanel_;
  RankBadge* newBadge_;
};
