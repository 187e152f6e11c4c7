#pragma once

#include <vector>

#include "gamedata/card_type.h"

// Makes the player a typical one of that rank, on no winning streak: a random hero and, unless the kinds are given, a
// random deck, with the rarities, levels, skills and critical damage that generated opponents of the rank have.
void BecomeContestant(int rank, const std::vector<CardType>& kinds);
