#pragma once

#include "engine/ui/widget.h"

class Label;
class RankBadge;

// One rank's marker on the profile's track: its emblem, and the rating that it takes.
class ProfileProgressRank : public Widget {
 public:
  static constexpr float kWidth = 150;

  ProfileProgressRank();

  // The level counts from 0.
  void SetRank(int rankLevel);
  void SetReached(bool isReached);

 private:
  RankBadge& _rankLogo;
  Label& _rankPoints;
};
