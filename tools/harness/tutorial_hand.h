#pragma once

#include <optional>

#include "core/math.h"

class HeadlessRun;

// What the tutorial's hand shows the player to do: a tap where it points, or a drag along its slide.
struct HandGesture {
  Vec2 from;
  std::optional<Vec2> to;

  bool operator==(const HandGesture&) const = default;
};

// None while the hand is hidden or still fading in.
std::optional<HandGesture> ShownGesture();
// Waits for the hand, for at most that many seconds, and does what it shows. Throws when it does not show.
HandGesture FollowHand(HeadlessRun& run, float patience);
