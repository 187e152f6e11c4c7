#pragma once

#include "shell/currency/currency_refill_animation.h"
#include "shell/currency/flying_reward.h"

// Picks the burst for each kind of reward, and the refresh of `UIController` that its arrival sets off.
class CurrencyRefillController : public Widget {
 public:
  CurrencyRefillController();

  CurrencyRefillAnimation& AnimationOf(FlyingReward reward) const { return *animations_[static_cast<int>(reward)]; }

  // Full bursts, whatever the amount.
  void PlayRefillAnimation(int coins, int crystals, Vec2 from);
  void PlayFriendlyPointsAnimation(Vec2 from);
  void PlayRatingAnimation(Vec2 from);

  // One icon a unit, up to a full burst.
  void PlayRunesAnimation(const RuneCounts& runes, Vec2 from);
  void PlayBlanksAnimation(int blanks, Vec2 from);
  void PlayStarsAnimation(int stars, Vec2 from);
  void PlaySkillPointsAnimation(int points, Vec2 from);
  void PlaySkillPointsVipPassAnimation(int points, Vec2 from);

  // Whether icons of any kind are in the air.
  bool IsFlying() const;

 private:
  void Play(FlyingReward reward, int amount, Vec2 from);

  std::vector<CurrencyRefillAnimation*> animations_;  // By `FlyingReward`.
};
