#pragma once

#include "engine/ui/label.h"
#include "shell/theme.h"

namespace UI::CustomElements {

// A "current/max" counter that counts to a new value in steps, over a second.
class SmoothProgressText : public Label {
 public:
  explicit SmoothProgressText(const TextStyle& style = Theme::kSmall) : Label("", style) {}

  // While it is inactive every change is instant.
  void SetProgress(int current, int max, bool groupNumbers = false, bool instant = false);
  void SetPlainText(std::string_view text);
  void StopAnimation() { smoothProgress.Stop(); }

 private:
  static constexpr int _steps = 10;

  Routine CountUp(int current, int max, bool groupNumbers);
  // Also remembers `current` as the value to count on from.
  void SetText(int current, int max, bool groupNumbers);

  RoutineHandle smoothProgress;
  int _cachedCurrent = 0;
};

}  // namespace UI::CustomElements

using UI::CustomElements::SmoothProgressText;
