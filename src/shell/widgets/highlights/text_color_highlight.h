/*
 * Takes the label's colour at construction as the one to return to, then writes one of two colours
 * to the label at each switch and again whenever the component is enabled.
 */
#pragma once

#include "engine/ui/label.h"
#include "shell/theme.h"
#include "shell/widgets/highlights/highlight.h"

namespace UI::CustomElements {

// Gives a text another colour while it is on.
class TextColorHighlight : public Highlight {
 public:
  explicit TextColorHighlight(Label& label, Color whileOn = Theme::kValueColor)
      : defaultColor(label.color), highlightColor(whileOn), text(label) {}

  void SetHighlight(bool on) override {
    _enabled = on;
    // A colour given to the label after construction is lost here unless `defaultColor` is changed
    // too.
    text->color = on ? highlightColor : defaultColor;
  }

  Color defaultColor;
  Color highlightColor;

 private:
  void OnEnable() override { SetHighlight(_enabled); }

  Handle<Label> text;
  bool _enabled = false;
};

}  // namespace UI::CustomElements

using UI::CustomElements::TextColorHighlight;
