#pragma once

#include "engine/ui/panel_group.h"

// The bench's panel that grants the mythical chest in the three ways that the game does: opened as an event's prize,
// as the reward of an ended event, and as a reward of the season pass.
class MythicalChestTester final : public PanelGroup {
 public:
  MythicalChestTester();

  void Open();
  void Hide();

  void OpenChestFormEvents();
  void GiveChestAsEventReward();
  void GiveChestAsSeasonPassReward();
};
