#pragma once

#include <array>
#include <memory>

#include "core/color.h"
#include "engine/ui/widget.h"
#include "shell/widgets/highlights/highlight.h"

class CustomUIButton;
class EventCurrent;
class EventPlayer;
class Image;
class Label;
class RankBadge;

// One row of an event's board: place, with a medal for the first three, rank emblem, name, score, and what the place
// would win. The player's own row has its own colour.
class EventScreenPlayer final : public Widget {
 public:
  static constexpr float kHeight = 96;
  static constexpr int kMedals = 3;

  EventScreenPlayer();

  // The row as it stands in `event`, whose template gives the score's form and the reward of the place.
  void SetData(const EventPlayer& row, const EventCurrent& event, bool isOwnRow);
  // The player's own row before anything is known of it: their emblem and name, and nothing else.
  void SetPlaceholderData();
  // The mythical chest of the reward preview shows what is in it.
  static void MythicalChestClick();

 private:
  void ShowReward(const EventPlayer& row, const EventCurrent& event);
  void SetHighlights(bool on);

  Image& _panel;
  Image& _medal;
  Label& _place;
  RankBadge& _rankMedal;
  Label& _nickname;
  std::array<Highlight*, 2> seasonPassHighlighters;
  Label& _score;
  Image& _rewardChest;
  Widget& _rewardCrystals;
  Label& _rewardAmount;
  CustomUIButton& _mythicalRewardVisual;
};
