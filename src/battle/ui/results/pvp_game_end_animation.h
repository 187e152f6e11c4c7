#pragma once

#include <array>

#include "battle/ui/results/game_end_animation.h"
#include "battle/ui/results/rolling_number.h"

namespace Interface {

// Victory or defeat in a duel: both participants, and a table of the coins, rating and stars that it paid.
class PVPGameEndAnimation final : public GameEndAnimation {
 public:
  PVPGameEndAnimation();

  void PlayAnimation(bool result) override;

 private:
  // The base amount, the win streak's, the video bonus, and the total.
  using Line = std::array<RollingNumber*, 4>;

  static constexpr Mood kWin{"win_start", "win_end"};
  static constexpr Mood kLoss{"lose_start", "lose_end", /*isFestive=*/false};

  void AddRewardTable();
  void AddRatingChange();
  static Line AddLine(Widget& table, std::string lineName, Picture icon, RollingNumber::Format format);
  void ShowRewards(bool isWin);

  ParticipantPanel& player_;
  ParticipantPanel& enemy_;
  Widget* rewardTable_ = nullptr;
  Line coinsTexts{};
  Line cupsTexts{};
  Line _starsTexts{};
  Widget* _x2GoldBonus = nullptr;
  Widget* ratingChangePanel = nullptr;
  RollingNumber* ratingChange = nullptr;
};

}  // namespace Interface
