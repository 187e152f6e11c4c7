#pragma once

#include "engine/scene/component.h"

namespace UI::CustomElements {

// Anything that shows a progress from 0 to 1.
class IProgressable : public Component {
 public:
  virtual void SetProgress(float progress, float duration) = 0;
};

}  // namespace UI::CustomElements

using UI::CustomElements::IProgressable;
