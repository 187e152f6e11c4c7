/*
 * Counts a label up from zero: `RollTo` resets it and starts the tween after the delay, and `Land`
 * writes the final amount and bounces it. An amount of zero stays still.
 */
#include "battle/ui/results/rolling_number.h"

#include "engine/tween/tween.h"

namespace Interface {

namespace {

constexpr float kRollTime = 0.5f;
constexpr float kLandingScale = 1.35f;
constexpr float kLandingTime = 0.25f;

}  // namespace

RollingNumber::RollingNumber(const TextStyle& style, Format format, float delay)
    : Label(format(0), style), format_(format), delay_(delay) {}

void RollingNumber::RollTo(int amount) {
  // A roll or a bounce from an earlier call would go on changing the text or the scale.
  Tween::StopAll(*this);
  SetLocalScale(Vec2(1));
  SetText(format_(0));
  if (amount == 0) return;
  Tween::Number(*this, 0, static_cast<float>(amount), kRollTime,
                [this](float value) { SetText(format_(Truncate(value))); })
      .Delayed(delay_)
      .OnComplete([this, amount] { Land(amount); });
}

void RollingNumber::Land(int amount) {
  // The tween counts in floats, which can't hold each large integer: 16,777,217 would show as
  // 16,777,216. The exact amount is written here.
  SetText(format_(amount));
  SetLocalScale(Vec2(kLandingScale));
  Tween::Scale(*this, 1, kLandingTime).With(Ease::OutBack);
}

}  // namespace Interface
