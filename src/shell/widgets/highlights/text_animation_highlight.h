#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "shell/widgets/highlights/highlight.h"

namespace UI::CustomElements {

// Lets a text shimmer in gold while it is on.
class TextAnimationHighlight : public Highlight {
 public:
  explicit TextAnimationHighlight(Label& label);

  void SetHighlight(bool on) override;

  Color defaultColor;

 private:
  void OnEnable() override { SetHighlight(_enabled); }

  Handle<Label> text;
  Animator& animator;
  bool _enabled = false;
};

}  // namespace UI::CustomElements

using UI::CustomElements::TextAnimationHighlight;
