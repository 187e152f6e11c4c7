/*
 * Switches the whole list of effects together, playing or stopping each one.
 */
#include "shell/widgets/highlights/particles_highlight.h"

namespace UI::CustomElements {

void ParticlesHighlight::SetHighlight(bool on) {
  for (const Handle<Particles>& effect : particles) {
    if (on) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
}

}  // namespace UI::CustomElements
