#pragma once

struct VipPassData;

// Which steps of the path to glory, the track of rewards for rating, the player has reached and taken.
class PlayerVIPPass {
 public:
  // Without a record it reads its local file.
  explicit PlayerVIPPass(const VipPassData* saved = nullptr);

  void Save(bool saveToCloud) const;
  VipPassData GetSaveSnapshot() const;

  // Unlocks the steps that the rating has reached, and saves.
  void UpdateItemsState(bool doCloudSave);

  // Rewards that are reached and not taken.
  int GetAvailableItemsNumber() const;

  bool IsActive = false;  // The paid side of the track is unlocked.
};
