/*
 * Keeps the level, copies and drop cooldown of a collectible within their ranges and sells it
 * levels. Prices are looked up by rarity and current level, and coin prices then pass through the
 * player's skills. Buying and adding copies change the record in memory first and then schedule a
 * save.
 */
#include "gamedata/collectible_data.h"

#include <algorithm>
#include <array>

#include "core/math.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"
#include "shell/ui_controller.h"

namespace {

constexpr int kRarityCount = 4;
constexpr int kTopLevel = CollectibleData::MaxLevel - 1;
// A drop sets the cooldown to this, and each skipped drop takes off one, so two skips bring it
// back to 0.
constexpr int kMaxDropCooldown = 2;

// What it takes to leave each level; the rows run from COMMON to LEGENDARY. The last column is only ever shown.
using UpgradeTable = std::array<std::array<int, CollectibleData::MaxLevel>, kRarityCount>;
// The leading zeros belong to levels below the rarity's start level, which the constructor never
// leaves in a record.
constexpr UpgradeTable upgradePoints{{
    {2, 4, 10, 20, 50, 100, 200, 400, 800, 2000, 4000, 8000, 20000, 40000, 800000},
    {0, 0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 2000, 4000, 8000, 20000},
    {0, 0, 0, 0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 2000, 4000},
    {0, 0, 0, 0, 0, 0, 2, 1, 2, 3, 2, 4, 3, 5, 4},
}};
constexpr UpgradeTable upgradeCosts{{
    {5, 20, 50, 100, 500, 1000, 2000, 4000, 8000, 20000, 40000, 80000, 200000, 400000, 800000},
    {0, 0, 50, 100, 500, 1000, 2000, 4000, 8000, 20000, 40000, 80000, 200000, 400000, 800000},
    {0, 0, 0, 0, 500, 1000, 2000, 4000, 8000, 20000, 40000, 80000, 200000, 400000, 800000},
    {0, 0, 0, 0, 0, 0, 2000, 4000, 8000, 20000, 40000, 80000, 200000, 400000, 800000},
}};
constexpr std::array<int, kRarityCount> startLevels{0, 2, 4, 6};

}  // namespace

CollectibleData::CollectibleData(CardRarity rarity, int level, int points, bool isUnlocked, int dropCooldown)
    : Points(std::max(points, 0)),
      DropCooldown(std::clamp(dropCooldown, 0, kMaxDropCooldown)),
      IsUnlocked(isUnlocked),
      rarity_(rarity) {
  // Set in the body because `startLevel()` reads `rarity_`, which is initialized after `Level`. A
  // saved level 0 with a start level of 4 becomes 4.
  Level = std::clamp(level, startLevel(), kTopLevel);
}

int CollectibleData::startLevel() const { return startLevels.at(static_cast<int>(rarity_)); }

int CollectibleData::PointsToUpgrade() const { return upgradePoints.at(static_cast<int>(rarity_)).at(Level); }

int CollectibleData::GetLevelUpCost() const {
  using CostModifier = SkillSystem::Effects::Economic::IEffectCardsLevelUpCostModifier;
  const int cost = upgradeCosts.at(static_cast<int>(rarity_)).at(Level);
  return SkillSystem::SkillsDatabase::Modify(&CostModifier::GetCost, cost);
}

bool CollectibleData::CanUpgrade() const { return IsUnlocked && !IsMaxLevel() && Points >= PointsToUpgrade(); }

bool CollectibleData::CanUpgradeAndHaveMoney() const { return CanUpgrade() && PlayerData::Coins >= GetLevelUpCost(); }

void CollectibleData::OnDropped() { DropCooldown = kMaxDropCooldown; }

void CollectibleData::OnDropSkipped() { DropCooldown = std::clamp(DropCooldown - 1, 0, kMaxDropCooldown); }

// Unlocks the record even when `points` is 0. The sum is made in 64 bits so that it cannot
// overflow before `Saturate`. Without `doSave`, neither the save nor the screen is updated.
void CollectibleData::AddPoints(int points, bool doSave) {
  IsUnlocked = true;
  Points = Saturate(std::int64_t{Points} + points);
  if (!doSave) return;
  PlayerData::ScheduleSave();
  if (UIController::Instance) UIController::Instance->OnCardUpdate();
}

// Both prices depend on `Level`, so they must be paid before it rises. A COMMON record at level 0
// with 3 copies pays 2 of them, and 5 coins before skills, and ends at level 1 with 1 copy left.
bool CollectibleData::TryBuyLevel() {
  if (IsMaxLevel() || Points < PointsToUpgrade() || PlayerData::Coins < GetLevelUpCost()) return false;
  PlayerData::SpendCoins(GetLevelUpCost());
  Points -= PointsToUpgrade();
  ++Level;
  PlayerData::ScheduleSave();
  return true;
}
