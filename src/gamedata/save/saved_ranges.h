#pragma once

#include <cstdint>

#include "core/record.h"

// The ranges that the saved records declare for their numbers (see `RANGES`). Each upper end lies far beyond what any
// play reaches and far enough below the top of an int that a rule may add a reward to a loaded number, or one to a
// loaded level, without a check of its own. A place in a list of content only has to be a place at all: the rules
// look it up, and skip one that their list does not have.
namespace SavedRange {

inline constexpr std::int64_t kMostAmount = 1'000'000'000;
// A place in one of the game's lists: cards, heroes, quests, offers, rewards, skill levels.
inline constexpr std::int64_t kMostPlace = 100'000;
// A PVE match shows a wave every half a minute or more, so that this is days of one match.
inline constexpr std::int64_t kMostWaves = 10'000;
// The time that one match or one event may count, in seconds: a year.
inline constexpr std::int64_t kMostSeconds = 366LL * 24 * 60 * 60;
inline constexpr std::int64_t kMinutesInDay = 24LL * 60;

// Balances, prices, points and counts.
inline constexpr NumberRange Amount{0, kMostAmount};
// The same where -1 stands for "not stored" or "not set".
inline constexpr NumberRange AmountOrUnset{-1, kMostAmount};
inline constexpr NumberRange Place{0, kMostPlace};
// The same where -1 stands for none.
inline constexpr NumberRange PlaceOrNone{-1, kMostPlace};
inline constexpr NumberRange Waves{0, kMostWaves};
inline constexpr NumberRange Seconds{0, kMostSeconds};
// A zone's offset from UTC in minutes. Past a day lies no zone, which the rules take for no offset at all.
inline constexpr NumberRange ZoneOffset{-kMinutesInDay, kMinutesInDay};

}  // namespace SavedRange
