#pragma once

#include <limits>

#include "core/math.h"
#include "core/time.h"

// Notes the moment from which a look works out how far its animation has come. Until it is first marked, that lies
// infinitely far back.
class LookClock {
 public:
  void Mark() { time_ = Time::Now(); }
  void Forget() { *this = {}; }

  float Age() const { return static_cast<float>(Time::Now() - time_); }
  // From 0 when it was marked to 1 after that many seconds.
  float Progress(float seconds) const { return Clamp01(Age() / seconds); }

 private:
  double time_ = -std::numeric_limits<double>::infinity();
};
