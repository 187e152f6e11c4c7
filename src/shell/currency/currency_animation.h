#pragma once

#include "engine/ui/label.h"
#include "shell/theme.h"

// A counter in plain digits. It counts up to a larger amount in about twenty steps, and shows a smaller one at once.
class CurrencyAnimation : public Label {
 public:
  explicit CurrencyAnimation(const TextStyle& style = Theme::kHeading) : Label("", style) {}

  void PlayAnimation(int newValue);
  void SetValue(int value);

 private:
  Routine CountUp(std::int64_t from, int to);

  RoutineHandle animationCor;
};
