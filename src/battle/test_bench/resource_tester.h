#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/panel_group.h"

class TextInput;
class Toggle;

// The bench's panel that hands out rating, stars and skill points, and moves the daily rewards on by a day. It closes
// after each of them.
class ResourceTester final : public PanelGroup {
  // First, as the inputs go in it.
  Column& form_;

 public:
  ResourceTester();

  void Show();
  void Hide();

  void AddRating();
  void AddStars();
  void AddSkillPoints();
  void Add1DayToDailyRewards();

  TextInput& _rating;
  TextInput& _stars;
  TextInput& skillPoints;
  Toggle& _fromMoneybox;
};
