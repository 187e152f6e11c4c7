#pragma once

#include "battle/ui/results/rolling_number.h"
#include "engine/ui/image.h"

namespace Interface {

// One prize of a match: its icon in a pool of light, over the amount.
class PrizePanel final : public Image {
 public:
  static constexpr float kHeight = 190;

  PrizePanel(Picture icon, RollingNumber::Format format);

  void RollTo(int amount) { amount_->RollTo(amount); }

 private:
  RollingNumber* amount_;
};

// The mark on coins that the double-gold period has doubled.
class DoubleGoldBadge final : public Image {
 public:
  DoubleGoldBadge();
};

}  // namespace Interface
