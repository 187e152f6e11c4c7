#pragma once

#include <deque>
#include <optional>

#include "core/date_time.h"
#include "core/math.h"

class Chest;
struct VipPassData;
struct VIPPassRewardData;

// Which steps of the path to glory, the track of rewards for rating, the player has reached and taken, and whether
// the paid VIP side is unlocked. A side unlocks once the current rating reaches its step, and stays unlocked; the VIP
// sides only while the pass is active. Its flags are also those of `VIPPassRewardsManager`'s table.
class PlayerVIPPass {
 public:
  enum class Side { Free, Vip };

  // Days that a bought pass lasts.
  static constexpr int Duration = 10950;

  // Without a record it reads its local file.
  explicit PlayerVIPPass(const VipPassData* saved = nullptr);

  void Load(const VipPassData* saved);
  // Skipped while there is no step table, so that no empty record replaces a stored one.
  void Save(bool saveToCloud) const;
  VipPassData GetSaveSnapshot() const;
  void CheckActivity();
  // Copies this record's flags into the step table.
  void ApplyToTable() const;

  // Unlocks the sides that the rating has reached, and saves.
  void UpdateItemsState(bool doCloudSave);
  // The store's hook when the pass is bought.
  void PathToGloryBought();

  // Each grants and marks a side taken only when it is unlocked and not yet taken, and the VIP side only while the
  // pass is active; the point of the canvas is where rewards fly from. False when nothing was given.
  bool GetReward(Side side, int step, Vec2 origin);
  bool GetSkillPoints(Side side, int step, Vec2 origin);

  // Grants one final chest, which the chest window has paid for.
  void TakeFinalReward(const Chest& chest, Vec2 origin);

  // Rewards and skill points that are reached and not taken.
  int GetAvailableItemsNumber() const;

  std::optional<DateTime> ActivationDate;  // UTC.
  bool IsActive = false;                   // The paid side of the track is unlocked.
  std::deque<bool> FreeRewardsUnlockedState, FreeRewardsOpenedState, FreeRewardsSkillPointsTaken;
  std::deque<bool> VipRewardsUnlockedState, VipRewardsOpenedState, VipRewardsSkillPointsTaken;

 private:
  static bool HasTable();
  // Null for a step outside the table.
  static VIPPassRewardData* SideOf(Side side, int step);
  bool CanTake(Side side, const VIPPassRewardData& reward) const;
  void AfterTaking();
};
