#pragma once

#include <array>

#include "battle/ui/results/game_end_animation.h"

class Image;
class Label;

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
  // A rune and how many of it the run brought, side by side in one slot.
  std::array<Widget*, 6> runeSlots_{};
  std::array<Image*, 6> _runes{};
  std::array<Label*, 6> _runeAmounts{};
};

}  // namespace Interface
