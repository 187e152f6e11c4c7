#pragma once

#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/progress/sliced_filler.h"

class PlayerName;
class RankBadge;

// The player's rank, name and way to the next rank, in the top bar. A tap opens the profile.
class ProfileStrip : public CustomUIButton {
 public:
  ProfileStrip();

  void Refresh();

 private:
  RankBadge& _playerRank;
  PlayerName& _playerName;
  SlicedFiller& progress_;
};
