#pragma once

#include <optional>

#include "core/math.h"

struct SeasonPassData;
namespace SeasonPass {
struct Reward;
}

namespace SeasonPass {

// The player's stars, level and rewards in the current season, and the moneybox that match stars come out of.
class Progress {
 public:
  // Without a record it reads its local file.
  explicit Progress(const SeasonPassData* saved = nullptr);

  void Save(bool saveToCloud) const;
  SeasonPassData GetSaveSnapshot() const;

  int GetNextLevelStars() const;
  // Rewards that are reached and not taken.
  int GetAvailableItemsNumber() const;

  bool MoneyBoxFull() const;
  int GetSecondsToNextMoneyBoxIncome() const;
  // Adds the stars that have come in since, and refreshes the fight page's moneybox.
  void CheckMoneyBoxStatus(bool doSave);
  int GetAvailableStarsInMoneybox() const;
  // Both keep the moneybox within its capacity, save, and refresh the fight page.
  void FillMoneyBox(int stars);
  void UpdateMoneyBox();
  // With a `source`, icons fly from that point of the canvas.
  void PlusStars(int amount, bool fromMoneybox, std::optional<Vec2> source = std::nullopt);
  void ApplyReward(const Reward& reward, Vec2 origin);

  int Stars = 0;
  int MoneyBox = 0;
  bool SeasonPassActive = false;  // The player owns this season's paid pass.
};

}  // namespace SeasonPass
