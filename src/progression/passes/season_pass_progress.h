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

  int GetAvailableStarsInMoneybox() const;
  // With a `source`, icons fly from that point of the canvas.
  void PlusStars(int amount, bool fromMoneybox, std::optional<Vec2> source = std::nullopt);
  void ApplyReward(const Reward& reward, Vec2 origin);

  bool SeasonPassActive = false;  // The player owns this season's paid pass.
};

}  // namespace SeasonPass
