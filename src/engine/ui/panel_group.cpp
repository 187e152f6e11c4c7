#include "engine/ui/panel_group.h"

#include "core/time.h"

Routine PanelGroup::FadeTo(bool shown, float seconds) {
  // Another owner may run the fade, and outlive the group.
  const Handle<PanelGroup> self = this;
  const float target = shown ? 1 : 0;
  while (opacity != target && seconds > 0) {
    const float step = Time::Delta() / seconds;
    opacity = std::clamp(target, opacity - step, opacity + step);
    co_await NextFrame();
    if (!self) co_return;
  }
  SetShown(shown);
}
