/*
 * Tweens the host node to the point between two positions that matches a progress.
 */
#include "shell/widgets/progress/positionary_progress.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace UI::CustomElements {

void PositionaryProgress::SetProgress(float progress, float duration) {
  Node& target = Host();
  Tween::StopAll(target, Tween::Property::Position);
  // Not a number counts as 0. With x from 0 to 200, a progress of 0.25 gives 50 and 1.5 gives 200.
  const Vec2 position = Lerp(_minPosition, _maxPosition, std::isnan(progress) ? 0 : Clamp01(progress));
  if (_localSpace) {
    Tween::Move(target, position, duration);
  } else {
    Tween::MoveInWorld(target, position, duration);
  }
}

}  // namespace UI::CustomElements
