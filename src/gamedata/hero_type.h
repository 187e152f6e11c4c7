#pragma once

#include "core/enum_names.h"

// Decks are saved by a hero's place in this list, so its order is final.
BOOST_DEFINE_ENUM_CLASS(HeroType, QUEEN, KING, EXPLODER, DRUID, WEREWOLF, BERSERK, VIKING, SHAMAN, BANDIT, GENIE)
