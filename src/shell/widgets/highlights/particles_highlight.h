/*
 * Declares a highlight that holds handles to the effects passed to it and drives them as one.
 */
#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "shell/widgets/highlights/highlight.h"

namespace UI::CustomElements {

// Plays particle effects while it is on.
class ParticlesHighlight : public Highlight {
 public:
  explicit ParticlesHighlight(std::vector<Handle<Particles>> effects) : particles(std::move(effects)) {}

  void SetHighlight(bool on) override;

 private:
  // Set once by the constructor; no method adds or removes effects later.
  std::vector<Handle<Particles>> particles;
};

}  // namespace UI::CustomElements

using UI::CustomElements::ParticlesHighlight;
