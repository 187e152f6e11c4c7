#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"

// Makes database keys that sort in the order in which they were made, even when the clock stands or goes back.
class KeyMaker {
 public:
  KeyMaker();

  std::string Next(DateTime utc);

 private:
  std::int64_t lastMoment_ = 0;
  // Not from the game's seeded sources: two games with the same seed and clock must not make the same key.
  std::uint32_t signature_;
};
