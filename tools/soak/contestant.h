#pragma once

#include <vector>

#include "gamedata/card_type.h"

// Makes the player a typical one of that rank, on no winning streak: a random hero and, unless the kinds are given, a
// random deck, with the rarities, levels, skills and critical damage that generated opponents of the rank have. The
// hero and the cards then go up that many more levels, short of the last one.
void BecomeContestant(int rank, const std::vector<CardType>& kinds, int upgrades = 0);
