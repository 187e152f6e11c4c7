#pragma once

#include "core/enum_names.h"

// The kinds of match: against an opponent, beside a partner, and two that the player fights alone.
BOOST_DEFINE_ENUM_CLASS(GameModeType, PVP, PVE, ROGUE_LIKE, EQUALITY)
