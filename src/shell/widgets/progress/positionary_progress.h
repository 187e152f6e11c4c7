#pragma once

#include "core/math.h"
#include "shell/widgets/progress/i_progressable.h"

namespace UI::CustomElements {

// Makes its node a marker that travels between two positions as the progress goes from 0 to 1.
class PositionaryProgress : public IProgressable {
 public:
  PositionaryProgress(Vec2 minPosition, Vec2 maxPosition) : _minPosition(minPosition), _maxPosition(maxPosition) {}

  void SetProgress(float progress, float duration) override;

  Vec2 _minPosition;
  Vec2 _maxPosition;
  bool _localSpace = true;
};

}  // namespace UI::CustomElements

using UI::CustomElements::PositionaryProgress;
