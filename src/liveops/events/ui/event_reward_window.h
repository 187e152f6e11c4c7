#pragma once

#include <memory>

#include "gamedata/event_reward.h"
#include "shell/popups/popup_window.h"

class EventCurrent;
class Label;

// The place reward of an ended event: the event's kind, the place reached, and the chests or crystals it pays, which
// are the player's once they take them.
class EventRewardWindow final : public PopupWindow {
 public:
  EventRewardWindow();

  // `PopupManager::ShowEventRewardWindow` calls it once the window shows.
  void ShowReward(std::shared_ptr<EventCurrent> event, const EventReward& reward);
  // The window's button.
  void OpenReward();

 private:
  std::string CaptionText() const;

  Image* _rewardLogo = nullptr;
  Label* _rewardAmount = nullptr;
  std::shared_ptr<EventCurrent> _event;
  EventReward _reward;
};
