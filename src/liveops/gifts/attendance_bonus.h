#pragma once

#include <optional>
#include <string>

#include "liveops/gifts/reward.h"

namespace InGameRewards {

// What a player gets on coming back after a long absence, as the operators set it under
// "global_rewards/AttendanceBonus". It has no id, window or taken mark: the device decides when it is due.
class AttendanceBonus {
 public:
  // A new bonus gives one coin until `SetContent`.
  AttendanceBonus(std::string caption, int requiredVersion);

  // The bonus node. Nothing when it is meant for builds after `build`; otherwise as a gift's content, with the
  // caption required.
  static std::optional<AttendanceBonus> Read(const DatabaseValue& node, std::optional<int> build);

  void SetContent(const PlayerRewards::Reward::Content& content) { RewardContent = content; }
  // The node's keys, to be written as one partial update of "AttendanceBonus".
  DatabaseChanges GetSaveData() const;

  PlayerRewards::Reward::Content RewardContent{
      PlayerRewards::Reward::Content::RewardType::GOLD, 1, CardRarity::COMMON, CardType::FIRE, HeroType::QUEEN, 1};
  std::string CaptionKey;
  int RequiredGameVersion = 0;  // The oldest build that may see it.
};

}  // namespace InGameRewards
