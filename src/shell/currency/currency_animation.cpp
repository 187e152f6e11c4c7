/*
 * Counts a label up from the number it shows to a new one, in a routine that SetValue stops and
 * another PlayAnimation replaces.
 */
#include "shell/currency/currency_animation.h"

#include <charconv>

#include "engine/scene/visibility.h"

namespace {

constexpr int kSteps = 20;
constexpr float kStepTime = 0.02f;

std::optional<int> AsNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number: an empty label or trailing characters give nothing to count
  // from.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

void CurrencyAnimation::PlayAnimation(int newValue) {
  const std::optional<int> shown = AsNumber(Text());
  if (!shown || !IsShowing(*this)) return SetValue(newValue);
  Restart(animationCor, CountUp(*shown, newValue));
}

void CurrencyAnimation::SetValue(int value) {
  animationCor.Stop();
  SetNumber(value);
}

Routine CurrencyAnimation::CountUp(std::int64_t from, int to) {
  // From 100 to 200 the step is 5; from 0 to 7 the division gives 0, which is raised to 1 so that
  // the loop advances. A smaller target skips the loop.
  const std::int64_t step = std::max<std::int64_t>((to - from) / kSteps, 1);
  for (std::int64_t shown = from + step; shown < to; shown += step) {
    SetNumber(shown);
    co_await Seconds(kStepTime);
  }
  SetNumber(to);
}
