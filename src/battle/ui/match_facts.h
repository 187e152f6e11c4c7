#pragma once

#include <string>

#include "engine/render/picture.h"

class Player;

// What several of the battle's screens show.
namespace Interface {

// No picture for a participant without a hero, as the other side of a test match may be.
Picture HeroPictureOf(const Player& participant);
// How long the match has run: "01:05".
std::string MatchTimeText();
// The player's best time in the selected equality event; "00:00" without one, and in a test match.
std::string BestTimeText();
// The same once a run has ended, counting that run: a best below the time just shown would be no best. A test match
// still shows none.
std::string BestTimeAfterThisRunText();

}  // namespace Interface
