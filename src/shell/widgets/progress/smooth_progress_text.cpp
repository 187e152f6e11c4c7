/*
 * Counts a label up or down to a new value in equal whole steps, then sets the exact value. An
 * interrupted count goes on from the number last shown.
 */
#include "shell/widgets/progress/smooth_progress_text.h"

#include <fmt/format.h>

#include "gamedata/utils/currency_extensions.h"

namespace UI::CustomElements {

void SmoothProgressText::SetProgress(int current, int max, bool groupNumbers, bool instant) {
  StopAnimation();
  if (instant || !IsActiveInHierarchy()) return SetText(current, max, groupNumbers);
  Restart(smoothProgress, CountUp(current, max, groupNumbers));
}

void SmoothProgressText::SetPlainText(std::string_view text) {
  // A count left running would write over the plain text at its next step.
  StopAnimation();
  Label::SetText(text);
}

Routine SmoothProgressText::CountUp(int current, int max, bool groupNumbers) {
  // The difference is taken in 64 bits because two distant ints could overflow. The division drops
  // the remainder.
  const int step = Saturate((std::int64_t{current} - _cachedCurrent) / _steps);
  for (int i = 0; i < _steps; ++i) {
    SetText(_cachedCurrent + step, max, groupNumbers);
    co_await Seconds(1.0f / _steps);
  }
  // From 0 to 25 the step is 2 and the loop ends at 20, so this line brings the last 5.
  SetText(current, max, groupNumbers);
}

void SmoothProgressText::SetText(int current, int max, bool groupNumbers) {
  using CurrencyExtensions::ToGroupedFormat;
  _cachedCurrent = current;
  Label::SetText(groupNumbers ? ToGroupedFormat(current) + "/" + ToGroupedFormat(max)
                              : fmt::format("{0}/{1}", current, max));
}

}  // namespace UI::CustomElements
