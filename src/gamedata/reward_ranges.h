#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// How much the operators' data may give at once: a gift, the attendance bonus, a place reward of an event, a level of
// a season, the numbers of an event template. Each top lies far above what any of them gives in earnest and far below
// what would stall the game: a million chests are a million rolls.
// The operators' tools take no more, and the game reads no more: a record that asks for more is refused, as one whose
// number does not parse is (a place reward of an event alone pays nothing), so that nobody is granted a typing mistake
// and the mended record still pays.
namespace RewardRange {

inline constexpr int kMostChests = 100;
// Copies of one card or hero.
inline constexpr int kMostPoints = 10'000;
inline constexpr int kMostRunes = 1'000;
inline constexpr int kMostCoins = 1'000'000;
inline constexpr int kMostCrystals = 100'000;
// Of an equality event's prize fund.
inline constexpr int kMostPercent = 100;
// What an equality event's fund starts with.
inline constexpr int kMostFund = 10'000'000;
// Games of an equality event, bought or given.
inline constexpr int kMostGames = 1'000;
// An event's length, its time after the end, and the pause before it runs again.
inline constexpr int kMostDays = 366;

// The most that one reward of a type may give, for the types of gifts and of seasons' levels, which name the same six.
template <class RewardType>
constexpr int MostOf(RewardType type) {
  switch (type) {
    case RewardType::CHEST: return kMostChests;
    case RewardType::CARD:
    case RewardType::HERO: return kMostPoints;
    case RewardType::RUNE: return kMostRunes;
    case RewardType::GOLD: return kMostCoins;
    case RewardType::CRYSTALS: return kMostCrystals;
  }
  return 0;
}

// "10000: 100 at most".
inline std::string Excess(std::int64_t amount, int most) {
  return std::to_string(amount) + ": " + std::to_string(most) + " at most";
}

// The number read under `key`, which must lie within `least`..`most`; otherwise `std::invalid_argument` names the key
// and the range.
inline int Within(std::string_view key, int value, int most, int least = 0) {
  if (value > most) throw std::invalid_argument("\"" + std::string(key) + "\" is " + Excess(value, most));
  if (value < least) {
    throw std::invalid_argument("\"" + std::string(key) + "\" is " + std::to_string(value) + ": " +
                                std::to_string(least) + " at least");
  }
  return value;
}

}  // namespace RewardRange
