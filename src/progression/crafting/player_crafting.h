#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/date_time.h"
#include "core/math.h"
#include "gamedata/rarity.h"
#include "gamedata/rune_counts.h"

struct CraftingData;
namespace Crafting {
struct Recipe;
struct Rune;
}  // namespace Crafting

namespace MainPlayerData {

// The player's runes and blanks, the recipe book, and the one craft that may be running. A craft takes the three runes
// of a recipe and its coins, waits by the local clock, and then waits again for the player to collect its cards.
// Runes break into blanks, and blanks buy runes. The crafting content must be loaded first.
class PlayerCrafting {
 public:
  // Without a record it reads its local file.
  explicit PlayerCrafting(const CraftingData* saved = nullptr);

  void Save(bool saveToCloud) const;
  CraftingData GetSaveSnapshot() const;

  int GetRuneCount(const Crafting::Rune& rune) const;
  int GetTotalRunesCount() const;
  // Unless the limit is overridden, only as many as there is room for, the first ones first. Icons fly from `source`,
  // a point of the canvas.
  void AddRunesToCollection(const RuneCounts& runes, bool forceOverrideLimit,
                            const std::optional<Vec2>& source = std::nullopt);
  void AddRuneToCollection(const Crafting::Rune& rune, int count, bool forceOverrideLimit);
  // Stops at none.
  void RemoveRuneFromCollection(const Crafting::Rune& rune, int count);
  // Breaks them into blanks, when there are so many.
  void DestroyRune(const Crafting::Rune& rune, int count, const std::optional<Vec2>& source = std::nullopt);
  // Buys them with blanks, when there are enough; the limit does not apply.
  void CraftRune(const Crafting::Rune& rune, int runesAmount);
  void AddBlanks(int amount, std::optional<Vec2> source = std::nullopt);
  void SpendBlanks(int amount);

  // Each does nothing unless the craft is in the state that it needs, and the player has what it takes. The caller
  // has checked the coins.
  void StartCraft(const Crafting::Recipe& recipe);
  // Gives back the coins, but not the runes.
  void CancelCraft();
  void ReceiveCraftingResult();
  // Whether the player holds every rune of the recipe, counting one listed twice as two.
  bool HasRunesFor(const Crafting::Recipe& recipe) const;
  bool IsUnlocked(const Crafting::Recipe& recipe) const;
  bool AllRecipesUnlocked() const;

  bool IsCrafting() const { return isCrafting_; }
  // Local time; the earliest date without a craft.
  DateTime GetCraftDeadline() const;
  // Seconds until the craft is done, negative once it is; 0 without one.
  int GetCraftDuration() const;
  // Finds out whether a running craft is done. A start later than now, after the clock was set back, becomes now.
  void UpdateCraftingState(bool saveToCloud);
  bool StartsLaterThanNow() const { return isCrafting_ && CraftingStartDate > DateTime::Now(); }
  // Gives the videos back once a day has passed since the first of them.
  void UpdateTimeReductionAvailability(bool saveToCloud);
  // After a watched video: the craft is shortened by `TimeReductionValue`.
  void ReductTheTime();
  // After the speed offer is bought.
  void ActivateOffer();

  RuneCounts RunesCollection;
  std::vector<const Crafting::Recipe*> UnlockedRecipes;  // In the order in which they were added.
  int Blanks = 0;
  int TotalCompletedCraftsCount = 0;
  std::map<CardRarity, int> CompletedCraftsCount;
  bool OfferActivated = false;
  int TimeReductionAvailable = 0;
  int TimeReductionUsed = 0;
  std::optional<DateTime> TimeReductionUsageDate;  // Local midnight of the first video since the last refill.
  bool CraftingCompleted = false;
  DateTime CraftingStartDate;  // Local time.
  const Crafting::Recipe* CurrentCraftRecipe = nullptr;

 private:
  void Load(const CraftingData* saved);
  void ClearCraft();

  bool isCrafting_ = false;
};

}  // namespace MainPlayerData
