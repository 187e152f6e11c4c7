#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

// Passes a clip's event on to listeners that the clip does not know.
class AnimationEventHandler : public Component {
 public:
  void CastEvent() const { OnEvent.Raise(); }

  Signal<> OnEvent;
};
