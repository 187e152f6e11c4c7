#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/ui/label.h"
#include "shell/widgets/highlights/highlight.h"

namespace UI::CustomElements {

// Scatters sparkles along a text while it is on. Set the text first: it is measured at each `SetHighlight`.
class TextParticleHighlight : public Highlight {
 public:
  explicit TextParticleHighlight(Label& label, std::string_view effect = "highlights/sparkles");

  void SetHighlight(bool on) override;

 private:
  void OnEnable() override;
  Routine PlayInNextFrame();

  Handle<Label> txt;
  Handle<Widget> rect;
  std::vector<Handle<Particles>> particles;
  RoutineHandle delayedPlay_;
  bool _enabled = false;
};

}  // namespace UI::CustomElements

using UI::CustomElements::TextParticleHighlight;
