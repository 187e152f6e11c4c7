#include "engine/ui/panel_group.h"

#include "core/time.h"

Routine PanelGroup::FadeTo(bool shown, float seconds) {
  // Another owner may run the fade, and outlive the group.
  const Handle<PanelGroup> self = this;
  const float target = shown ? 1 : 0;
  // On its way out it is already gone for the fingers: a press on what fades would act on a screen being left. A way
  // out turned back catches again at once; from nothing, it catches once it is there.
  if (!shown) catchesInput = false;
  if (shown && opacity > 0) catchesInput = true;
  while (opacity != target && seconds > 0) {
    const float step = Time::Delta() / seconds;
    opacity = std::clamp(target, opacity - step, opacity + step);
    co_await NextFrame();
    if (!self) co_return;
  }
  SetShown(shown);
}
