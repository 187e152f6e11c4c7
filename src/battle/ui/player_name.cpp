/*
 * Drives two highlighters as one: the constructor attaches both to the label itself, and
 * SetHighlight passes the same flag to each, so they are on or off together.
 */
#include "battle/ui/player_name.h"

#include "shell/widgets/highlights/text_animation_highlight.h"
#include "shell/widgets/highlights/text_particle_highlight.h"

namespace Interface {

PlayerName::PlayerName(const TextStyle& style)
    : Label("", style.WithoutMarkup()),
      seasonPassHighlighters_{&Attach<UI::CustomElements::TextAnimationHighlight>(*this),
                              &Attach<UI::CustomElements::TextParticleHighlight>(*this)} {}

void PlayerName::SetHighlight(bool on) {
  for (Highlight* highlighter : seasonPassHighlighters_) highlighter->SetHighlight(on);
}

}  // namespace Interface
