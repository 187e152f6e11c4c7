#pragma once

#include "core/handle.h"
#include "core/math.h"
#include "engine/ui/widget.h"

class Image;

// The pulsing hand of the tutorial. It follows an element of the interface or of the field, rests at a point, or
// slides again and again from one element to another. Its fingertip is its origin, so it turns about the fingertip.
// It never takes the pointer: the tutorial's locks decide what can be pressed.
class TutorialPointer final : public Widget {
 public:
  static constexpr float kFadeTime = 0.35f;
  static constexpr float kSlideTime = 3;

  TutorialPointer();

  void Show();
  // Ends a slide and forgets the targets. Instant or not, it fades to nothing; instant begins at nothing.
  void Hide(bool instant = false);
  // Follows it, wherever it goes.
  void SetTarget(Node& followed);
  // Rests there, in canvas pixels.
  void SetWorldPosition(float x, float y);
  // Slides from one to the other, again and again, until it is hidden. Only a hand on show starts to slide.
  void SetTwoTargets(Node& from, Node& to);
  void SetZRotation(float degrees);
  // Where the hand points for that node, in canvas pixels: the middle of a widget, whatever its pivot, or the
  // position of a node of the field.
  static Vec2 AimAt(const Node& node);

  bool IsShown() const { return shown; }
  bool IsSliding() const { return target && target2; }
  Node* Target() const { return target.Get(); }
  Node* SlideEnd() const { return target2.Get(); }

  float frequency = 2;
  float scaleRange = 0.05f;

 private:
  void OnUpdate() override;
  void Slide();

  Image& hand_;
  Handle<Node> target;
  Handle<Node> target2;
  bool shown = false;
};
