/*
 * Turns the state of the battle into the pictures and time texts that several screens share.
 * Nothing is kept between calls: each one reads the match or the event screen again, so a caller
 * has to ask at the moment it shows the result.
 */
#include "battle/ui/match_facts.h"

#include <algorithm>

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "gamedata/hero_data.h"
#include "gamedata/utils/number_extensions.h"
#include "liveops/events/ui/equality_event_screen.h"

namespace Interface {

Picture HeroPictureOf(const Player& participant) {
  const FieldSide* const side = participant.Side();
  return side && side->Hero->CurrentHero ? side->Hero->CurrentHero->Hero.Sprite() : Picture();
}

std::string MatchTimeText() { return NumberExtensions::ToTimeString(Game::GameTime); }

std::string BestTimeText() {
  return NumberExtensions::ToTimeString(Game::IsTestGame ? 0 : EqualityEventScreen::SelectedEventScore());
}

std::string BestTimeAfterThisRunText() {
  if (Game::IsTestGame) return BestTimeText();
  const auto best = static_cast<float>(EqualityEventScreen::SelectedEventScore());
  // With a best of 50 and a run of 65 seconds this gives the text for 65; with a best of 80, that
  // for 80.
  return NumberExtensions::ToTimeString(std::max(best, Game::GameTime));
}

}  // namespace Interface
