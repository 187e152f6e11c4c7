#include "platform/local/storage/key_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

KeyMaker::KeyMaker() : signature_(std::random_device()()) {}

// The letter keeps a key from ever looking like a number, which would sort apart.
std::string KeyMaker::Next(DateTime utc) {
  constexpr std::int64_t kKeysPerMillisecond = 4096;
  lastMoment_ = std::max(lastMoment_ + 1, (utc - DateTime::Min()).milliseconds * kKeysPerMillisecond);
  return fmt::format("k{:016x}{:08x}", lastMoment_, signature_);
}
