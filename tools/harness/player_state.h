#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The player's progress as the running game holds it, for checks that play on for a long time.

// Each amount below zero, as "Path/To/It = value". Empty before the player has been loaded.
std::vector<std::string> NegativeAmounts();
// Each number of the saved state outside the range that its record declares for it, as "Path/To/It = value".
std::vector<std::string> AmountsOutOfRange();
// Each whole number of the saved state, but for names and places, that a grant of `reward` more would carry past the
// largest value of its type, as "Path/To/It = value": whatever the ranges say, the next reward would overflow it.
std::vector<std::string> AmountsARewardWouldOverflow(std::int64_t reward);
// The progress as one line of JSON: currencies, cards, heroes, decks, rank, quests, runes, passes, skills and
// purchases, but not the clocks and counters that merely starting the game moves on.
std::string ProgressDigest();

// One saved record: its file, its member in the cloud's snapshot (the rank's is held as two numbers of its own), and
// its record with one entry in every list and optional at every depth, as JSON: every field that the file may hold.
struct SavedRecordShape {
  std::string path;
  std::string member;
  std::string json;
};
std::vector<SavedRecordShape> SavedRecordShapes();
