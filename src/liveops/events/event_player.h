#pragma once

// One participant's row of results in an event.
class EventPlayer {
 public:
  void OnRewardGot() { GotReward = true; }

  // The reward for the final place has been taken.
  bool GotReward = false;
};
