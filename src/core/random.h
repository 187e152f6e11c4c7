#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

// A uniform random source (a permuted congruential generator), which gives the same numbers on every platform.
class Random {
 public:
  // The source for everything that decides the game.
  static Random& Rules();
  // The source for particles, shakes and the like, so that drawing never changes a match.
  static Random& Looks();
  static void SeedAll(std::uint64_t seed);

  explicit Random(std::uint64_t seed = 0);

  // A whole number from `low` up to but without `high`; `low` when there is none.
  int Range(int low, int high);
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From 0 up to but without 1.
  float Value();

  // One element of a list. An empty list throws.
  template <class List>
  decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("A random pick from an empty list");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
};
