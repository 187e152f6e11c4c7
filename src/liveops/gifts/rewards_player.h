#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "liveops/gifts/reward.h"

namespace PlayerRewards {

// One player's node under "players_data": the name, the personal gifts, and the global gifts already collected. The
// player's own game holds the signed-in player's; the operators' tool holds one for each player, with its edits.
class Player {
 public:
  Player(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}

  void SetRewards(std::vector<Reward> rewards) { Rewards = std::move(rewards); }
  void SetTakenGlobalRewards(std::vector<std::string> ids);
  // In the order read.
  const std::vector<std::string>& TakenGlobalRewards() const { return globalTakenRewards_; }
  // A gift made since the node was read.
  void AddReward(Reward gift) { NewRewards.push_back(std::move(gift)); }
  // A new gift is forgotten; a stored one is deleted by the next write.
  void RemoveReward(const Reward& gift);
  bool CanTakeGlobalReward(const Reward& gift) const;

  // The node's paths and values as one partial update: the name and id, the collected global gifts, every kept and
  // new gift in full (a kept gift without its taken mark, which is the player's), and nothing at a deleted gift,
  // which removes it. Keys that it does not name stay.
  DatabaseChanges GetSaveData() const;

  std::string Id;  // The user id, which is the node's key.
  std::string Name;
  std::vector<Reward> Rewards;
  std::vector<Reward> NewRewards;
  // Still in `Rewards`.
  std::vector<Reward> DeletedRewards;

 private:
  std::vector<std::string> globalTakenRewards_;
  // The same, to look up: a player may have collected tens of thousands.
  std::unordered_set<std::string> globalTaken_;
};

}  // namespace PlayerRewards
