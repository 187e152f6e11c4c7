#pragma once

// The timeline of anything that is called up, a card or a monster: seconds from one step to the next.
namespace CallTiming {

inline constexpr float kGather = 0.5f;
inline constexpr float kGrow = 1;
inline constexpr float kHold = 0.5f;
inline constexpr float kFade = 0.5f;

}  // namespace CallTiming
