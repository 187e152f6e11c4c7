#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/rarity.h"
#include "gamedata/rune_counts.h"

namespace Crafting {

struct Database;

// The runes that a rogue-like run pays, by how long it lasted: assets/data/rune_drops.json. Each tier lists the
// rarities that may drop from its minimum game time on. A rarity that fails to drop may grow likelier with each
// run, until it does; those counts live in the preferences, so they last from run to run.
struct RewardsData {
  struct Reward {
    struct RuneInfo {
      // The preference key of a rarity's failed tries, which every tier shares.
      static std::string TriesKeyOf(::RuneRarity rarity);

      bool HasEscalatingChance() const { return escalatingChance > 0; }
      // The chance of this try, from 0 to 1.
      float Chance() const;
      int triesCount() const;
      void OnDrop() const;
      void OnDropSkipped() const;

      ::RuneRarity RuneRarity = ::RuneRarity::USUAL;
      std::array<int, 2> AmountRange{1, 1};  // Both ends included.
      float chance = 0;
      float escalatingChance = 0;  // Added for each failed try; 0 leaves the chance as it is.
      float MinChanceNeeded = 0;   // Below this chance nothing drops.

      RECORD(RuneInfo, RuneRarity, AmountRange, chance, escalatingChance, MinChanceNeeded)
    };

    int MinimumTime = 0;  // Seconds of game time.
    std::vector<RuneInfo> Runes;

    RECORD(Reward, MinimumTime, Runes)
  };

  void Validate() const;
  // Sorts the tiers by their minimum time.
  void Init();
  // The longest tier that the match has reached, or else the shortest.
  const Reward& GetReward(float seconds) const;
  // What a match of that length pays. `nonDrop` leaves the tries alone; `minimalRandom` takes the least amounts.
  RuneCounts Roll(float seconds, const Database& database, bool nonDrop, bool minimalRandom) const;

  std::vector<Reward> rewards;  // As the asset lists them.
  std::vector<Reward> Rewards;  // By minimum time, built by `Init`.

  RECORD(RewardsData, rewards)
};

}  // namespace Crafting
