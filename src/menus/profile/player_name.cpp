/*
 * Shows the player's name and switches two highlights, one animated and one with particles, by
 * whether the season pass is active; both change only when Refresh is called.
 */
#include "menus/profile/player_name.h"

#include "gamedata/player_data.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/widgets/highlights/text_animation_highlight.h"
#include "shell/widgets/highlights/text_particle_highlight.h"

// Markup is turned off because players choose their names, and a tag typed into one should appear
// as plain text.
PlayerName::PlayerName(const TextStyle& style)
    : Label("", style.WithoutMarkup()),
      seasonPassHighlighters{&Attach<TextAnimationHighlight>(*this), &Attach<TextParticleHighlight>(*this)} {}

void PlayerName::Refresh() {
  SetText(PlayerData::Name);
  SetHighlight(PlayerData::SeasonPass->SeasonPassActive);
}

void PlayerName::SetHighlight(bool on) {
  for (Highlight* highlight : seasonPassHighlighters) highlight->SetHighlight(on);
}
