#pragma once

#include <cstdint>

#include "core/signal.h"
#include "shell/widgets/icon_text.h"

struct TimerPanelSetup {
  TextStyle style = Theme::kHeading.Sized(24);
  // A hidden panel then gives up its room in a row or a column.
  bool deactivateOnHide = false;
  bool _hideOnAwake = true;
};

// A clock and a countdown in whole seconds, on a capsule. It counts only while it is active, and hides at zero.
class TimerPanel : public Tag {
 public:
  explicit TimerPanel(const TimerPanelSetup& setup = {});

  void SetTimer(std::int64_t seconds);
  // Stops and hides without `OnTimerEnd`.
  void ResetTimer();
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Signal<> OnTimerEnd;
  Label& txt;

 private:
  void OnUpdate() override;
  void SetShown(bool shown);
  void ShowTime();

  bool deactivateOnHide;
  bool isActive = false;
  std::int64_t timerDuration = 0;
  float tSec = 0;
};
