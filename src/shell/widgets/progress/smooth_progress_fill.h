#pragma once

#include "shell/widgets/progress/sliced_filler.h"
#include "shell/widgets/progress/smooth_progress_text.h"

namespace UI::CustomElements {

// A bar with a counter on it; both roll to a new value over a second. The type is sized to the bar's given height.
//
//   Add<SmoothProgressFill>(At::Size(260, 32), "ui/bar_fill_green").SetProgress(12, 20);
class SmoothProgressFill : public Widget {
 public:
  explicit SmoothProgressFill(Picture fill = "ui/bar_fill_blue");

  // While it is inactive every change is instant.
  void SetProgress(int current, int max, bool groupNumbers = false, bool instant = false);
  void SetPlainText(std::string_view text) { _progress.SetPlainText(text); }
  // Stops the bar; the counter has a `StopAnimation` of its own.
  void StopAnimation() { _smoothProgress.Stop(); }

  void SetFillPicture(Picture fill) { _filler._targetImage.SetPicture(fill); }

  SlicedFiller& _filler;
  SmoothProgressText& _progress;

 private:
  static constexpr int _steps = 10;

  Routine FillTo(float target);

  RoutineHandle _smoothProgress;
};

}  // namespace UI::CustomElements

using UI::CustomElements::SmoothProgressFill;
