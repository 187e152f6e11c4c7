/*
 * Holds two generators with separate states, so draws from one never shift the other's sequence.
 * `Range` and `Value` both draw through `Next`, which moves the state on one step.
 */
#include "core/random.h"

#include <bit>

namespace {

Random rules;
Random looks;

}  // namespace

Random& Random::Rules() { return rules; }

Random& Random::Looks() { return looks; }

void Random::SeedAll(std::uint64_t seed) {
  rules = Random(seed);
  looks = Random(~seed);
}

Random::Random(std::uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
  // Unsigned negation makes this 2^32 modulo `count`. For a count of 3 it is 1, so only a draw of
  // 0 is repeated.
  const std::uint32_t biased = -count % count;  // This many of the lowest draws would favour small results.
  std::uint32_t draw = Next();
  while (draw < biased) draw = Next();
  return static_cast<int>(low + static_cast<std::int64_t>(draw % count));
}

float Random::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, does not round up
  // to 1.
  return static_cast<float>(Next() >> (32 - kMantissaBits)) / (1 << kMantissaBits);
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}
