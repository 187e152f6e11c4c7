#pragma once

#include <string>
#include <vector>

// The player's progress as the running game holds it, for checks that play on for a long time.

// Each amount below zero, as "Path/To/It = value". Empty before the player has been loaded.
std::vector<std::string> NegativeAmounts();
// The progress as one line of JSON: currencies, cards, heroes, decks, rank, quests, runes, passes, skills and
// purchases, but not the clocks and counters that merely starting the game moves on.
std::string ProgressDigest();
