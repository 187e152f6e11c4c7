#pragma once

#include "battle/ui/results/game_end_animation.h"

namespace Interface {

class ScorePlate;

// The end of an equality match: the time survived beside the player's best in the event. It pays nothing by itself.
class EqualityGameEndAnimation final : public GameEndAnimation {
 public:
  EqualityGameEndAnimation();

  void PlayAnimation(bool result) override;

 private:
  static constexpr Mood kMood{"equality_start", "equality_end"};

  void OnAnimationEnded() override;

  ScorePlate& _currentTime;
  ScorePlate& _bestTime;
  ParticipantPanel& player_;
};

}  // namespace Interface
