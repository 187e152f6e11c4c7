#pragma once

#include <optional>

#include "core/math.h"
#include "gamedata/rune_counts.h"

struct CraftingData;

namespace MainPlayerData {

// The player's runes, blanks and recipes, and the craft that is running.
class PlayerCrafting {
 public:
  // Without a record it reads its local file.
  explicit PlayerCrafting(const CraftingData* saved = nullptr);

  void Save(bool saveToCloud) const;
  CraftingData GetSaveSnapshot() const;

  // Unless the limit is overridden, only as many as there is room for. Icons fly from `source`, a point of the canvas.
  void AddRunesToCollection(const RuneCounts& runes, bool forceOverrideLimit,
                            std::optional<Vec2> source = std::nullopt);
  int GetTotalRunesCount() const;

  bool IsCrafting() const;
  // Seconds until the running craft is done; 0 without one.
  int GetCraftDuration() const;

  int Blanks = 0;
  int TotalCompletedCraftsCount = 0;
  bool OfferActivated = false;
};

}  // namespace MainPlayerData
