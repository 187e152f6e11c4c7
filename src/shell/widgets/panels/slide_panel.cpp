/*
 * Turns requests to show or hide a panel into tweens of its position and, once a scale has been
 * set, of its scale too. The settings are read when a slide begins, so changing one does not move
 * the panel by itself.
 */
#include "shell/widgets/panels/slide_panel.h"

#include "engine/tween/tween.h"

namespace UI::CustomElements {

void SlidePanel::Scale(Vec2 target, float duration) {
  // Only the scale tweens stop, so a slide of the position goes on.
  Tween::StopAll(*this, Tween::Property::Scale);
  Tween::Scale(*this, target, duration);
}

void SlidePanel::SetPositions(Vec2 shown, Vec2 hidden, bool isLocal) {
  SetShownPosition(shown);
  SetHiddenPosition(hidden);
  SetLocal(isLocal);
}

void SlidePanel::SetShownScale(Vec2 shown) {
  Change(_shownScale, shown);
  Change(_scaleAnimation, true);
}

void SlidePanel::SetHiddenScale(Vec2 hidden) {
  Change(_hiddenScale, hidden);
  Change(_scaleAnimation, true);
}

void SlidePanel::OnStart() {
  if (_hideOnStart && !hasSlid_) Hide();
}

void SlidePanel::Slide(Vec2 toPosition, Vec2 toScale, float duration) {
  hasSlid_ = true;
  if (duration <= 0) duration = _slidingDuration;
  // A slide still under way would pull the same position towards its old target.
  Tween::StopAll(*this, Tween::Property::Position);
  if (_isLocalSpace) {
    Tween::Move(*this, toPosition, duration);
  } else {
    Tween::MoveInWorld(*this, toPosition, duration);
  }
  if (_scaleAnimation) Scale(toScale, duration);
}

}  // namespace UI::CustomElements
