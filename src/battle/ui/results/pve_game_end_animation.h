#pragma once

#include "battle/ui/results/game_end_animation.h"

namespace Interface {

class PrizePanel;
class ScorePlate;

// The end of a match beside a partner: the wave that the two reached, and the friendship points and stars for it.
class PVEGameEndAnimation final : public GameEndAnimation {
 public:
  PVEGameEndAnimation();

  void PlayAnimation(bool result) override;

 private:
  static constexpr Mood kMood{"pve_start", "pve_end"};

  ScorePlate& wave;
  ParticipantPanel& player_;
  ParticipantPanel& partner_;
  PrizePanel* friendshipPoints = nullptr;
  PrizePanel* _stars = nullptr;
};

}  // namespace Interface
