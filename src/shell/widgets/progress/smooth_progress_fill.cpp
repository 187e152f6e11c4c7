/*
 * Rolls a bar to a new share while its counter counts to the same value in a routine of its own. A
 * new value stops the running roll before it starts another, or sets the fill at once.
 */
#include "shell/widgets/progress/smooth_progress_fill.h"

namespace UI::CustomElements {

namespace {

constexpr float kTypePerHeight = 0.66f;
// The outline may reach over the track's edge.
constexpr Insets kCounterMargin{10, -6};

TextStyle CounterStyle(float barHeight) {
  // A bar 32 high asks for type of 21, from 21.12.
  return Theme::kSmall.Sized(Theme::ReadableSize(std::round(barHeight * kTypePerHeight)));
}

}  // namespace

// The counter is added after the bar, so it stands in front of it.
SmoothProgressFill::SmoothProgressFill(Picture fill)
    : _filler(Add<SlicedFiller>(At::Fill(), fill)),
      _progress(Add<SmoothProgressText>(At::Fill(kCounterMargin), CounterStyle(GetPlace().size.y))) {}

void SmoothProgressFill::SetProgress(int current, int max, bool groupNumbers, bool instant) {
  StopAnimation();
  const float target = SlicedFiller::Share(static_cast<float>(current), static_cast<float>(max));
  if (instant || !IsActiveInHierarchy()) {
    _filler.SetFillAmount(target);
  } else {
    Restart(_smoothProgress, FillTo(target));
  }
  _progress.SetProgress(current, max, groupNumbers, instant);
}

Routine SmoothProgressFill::FillTo(float target) {
  // Starting from the fill as it stands keeps an interrupted bar from jumping. From 0 to 12 of 20,
  // each step adds 0.06.
  float fill = _filler.FillValue();
  const float step = (target - fill) / _steps;
  for (int i = 0; i < _steps; ++i) {
    fill += step;
    _filler.SetFillAmount(fill);
    co_await Seconds(1.0f / _steps);
  }
}

}  // namespace UI::CustomElements
