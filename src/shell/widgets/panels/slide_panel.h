#pragma once

#include "engine/ui/widget.h"

namespace UI::CustomElements {

// A group that slides between a shown and a hidden position. Local positions are offsets from its place, so it is
// shown at zero unless it is told otherwise.
class SlidePanel : public Widget {
 public:
  explicit SlidePanel(Vec2 hiddenPosition = {}) : _hiddenPosition(hiddenPosition) {}

  // A duration of 0 is `_slidingDuration`.
  void Show(float duration = 0) { Slide(_shownPosition, _shownScale, duration); }
  void Hide(float duration = 0) { Slide(_hiddenPosition, _hiddenScale, duration); }
  void Scale(Vec2 target, float duration);

  // While changes are blocked, the setters below do nothing.
  void SetChangesBlock(bool isBlocked) { changesBlocked = isBlocked; }
  void SetPositions(Vec2 shown, Vec2 hidden, bool isLocal);
  void SetShownPosition(Vec2 shown) { Change(_shownPosition, shown); }
  void SetHiddenPosition(Vec2 hidden) { Change(_hiddenPosition, hidden); }
  void SetLocal(bool isLocal) { Change(_isLocalSpace, isLocal); }
  // Either makes the scale follow the slides from then on.
  void SetShownScale(Vec2 shown);
  void SetHiddenScale(Vec2 hidden);

  // It does not apply to a panel that was shown or hidden in the frame in which it was built.
  bool _hideOnStart = true;
  float _slidingDuration = 0.6f;

 protected:
  void OnStart() override;

 private:
  void Slide(Vec2 toPosition, Vec2 toScale, float duration);

  template <class T>
  void Change(T& setting, T value) const {
    if (!changesBlocked) setting = value;
  }

  Vec2 _shownPosition;
  Vec2 _hiddenPosition;
  Vec2 _shownScale{1, 1};
  Vec2 _hiddenScale{1, 1};
  bool _isLocalSpace = true;
  bool _scaleAnimation = false;
  bool changesBlocked = false;
  bool hasSlid_ = false;
};

}  // namespace UI::CustomElements

using UI::CustomElements::SlidePanel;
