#include "shell/widgets/panels/timer_panel.h"

#include "core/time.h"
#include "gamedata/utils/number_extensions.h"

TimerPanel::TimerPanel(const TimerPanelSetup& setup)
    : Tag("icons/clock", "", setup.style), txt(content.label), deactivateOnHide(setup.deactivateOnHide) {
  if (setup._hideOnAwake) Hide();
}

void TimerPanel::SetTimer(std::int64_t seconds) {
  Show();
  timerDuration = seconds;
  tSec = 0;
  isActive = true;
  ShowTime();
}

void TimerPanel::ResetTimer() {
  Hide();
  isActive = false;
}

void TimerPanel::OnUpdate() {
  if (!isActive) return;
  tSec += Time::Delta();
  if (tSec < 1) return;
  // The rest of the frame counts toward the next second, so that a long countdown keeps pace with the clock.
  tSec -= 1;
  --timerDuration;
  ShowTime();
  if (timerDuration > 0) return;
  ResetTimer();
  OnTimerEnd.Raise();
}

void TimerPanel::SetShown(bool shown) {
  opacity = shown ? 1 : 0;
  if (deactivateOnHide) SetActive(shown);
}

void TimerPanel::ShowTime() { txt.SetText(NumberExtensions::ToTimeString(timerDuration, true)); }
