#pragma once

#include "engine/scene/component.h"

namespace UI::CustomElements {

// An emphasis that can be switched on and off, such as the shine on the name of a player who has the season pass.
// It is attached to the node that it decorates: `name.Attach<TextAnimationHighlight>(name)`.
class Highlight : public Component {
 public:
  virtual void SetHighlight(bool on) = 0;
};

}  // namespace UI::CustomElements

using UI::CustomElements::Highlight;
