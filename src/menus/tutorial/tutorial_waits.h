#pragma once

#include "core/routine.h"

namespace TutorialWaits {

// The rhythm of every part: a step's condition is tested at once, and then after each wait of this many seconds.
inline constexpr float kPoll = 0.5f;

template <class Condition>
Routine PollUntil(Condition condition) {
  while (!condition()) co_await Seconds(kPoll);
}

}  // namespace TutorialWaits
