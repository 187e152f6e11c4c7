#pragma once

#include <array>

#include "battle/ui/results/game_end_animation.h"

class RewardTile;

namespace Interface {

class PrizePanel;
class ScorePlate;

// The end of a rogue-like run: how long it lasted, and the coins, stars and runes that it brought.
class RogueLikeGameEndAnimation final : public GameEndAnimation {
 public:
  RogueLikeGameEndAnimation();

  void PlayAnimation(bool result) override;

 private:
  static constexpr Mood kMood{"solo_end_start", "exit_solo"};

  void OnAnimationEnded() override;
  void AddRuneSlots();
  void ShowRunes(const RuneCounts& runes);

  ScorePlate& _timeSpan;
  ParticipantPanel& player_;
  PrizePanel* _coins = nullptr;
  PrizePanel* _stars = nullptr;
  Widget* _bonusLogo = nullptr;
  Widget* _x2GoldBonus = nullptr;
  Widget* runesPanel_ = nullptr;
  std::array<RewardTile*, 6> _runes{};
};

}  // namespace Interface
