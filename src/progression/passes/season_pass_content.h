#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/enum_names.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"

class DatabaseValue;

namespace SeasonPass {

// One season of the pass, as the backend announces it under "season_pass": when it runs, and the stars and the two
// rewards of each level. Stars beyond the last level buy the final reward, again and again.
struct Content {
  struct LevelData {
    // What one side of a level grants.
    struct Reward {
      enum class RewardType { CHEST, CARD, HERO, RUNE, GOLD, CRYSTALS };
      BOOST_DESCRIBE_NESTED_ENUM(RewardType, CHEST, CARD, HERO, RUNE, GOLD, CRYSTALS)

      static constexpr int kRuneNumbers = 5;  // Within a rarity, counted from 1.

      RewardType Type = RewardType::CHEST;
      // Chests, card or hero points, runes, coins or crystals.
      int Amount = 0;
      // The rune's number within its rarity, from 1; always within 1..kRuneNumbers.
      int RawRuneId = 1;
      // The chest of that rarity, or the rune's rarity.
      CardRarity Rarity = CardRarity::COMMON;
      ::CardType CardType = ::CardType::FIRE;
      ::HeroType HeroType = ::HeroType::QUEEN;

      int RuneId() const { return RawRuneId - 1; }
      bool IsChest() const { return Type == RewardType::CHEST; }
      bool IsCard() const { return Type == RewardType::CARD; }
      bool IsHero() const { return Type == RewardType::HERO; }
      bool IsRune() const { return Type == RewardType::RUNE; }
      bool IsGold() const { return Type == RewardType::GOLD; }
      bool IsCrystals() const { return Type == RewardType::CRYSTALS; }
    };

    int Level = 0;
    // Spent to reach this level from the one before.
    int Stars = 0;
    Reward FreeReward;
    // Paid pass only. The final reward has none.
    Reward VipReward;
  };

  // Every season under the node, in the order listed; a child without an "Id" is left out, and so, with an error in
  // the log naming it, is a season that lacks one of the other keys that it needs, holds a number that does not parse
  // or a reward amount beyond what its type may give (see RewardRange).
  static std::vector<Content> ParseSeasons(const DatabaseValue& node);

  // The stars of that level; past the last, those of the final reward. None for a number that the season lacks.
  std::optional<int> GetLevelStars(int level) const;
  // Sorts the levels by number.
  void SetData(std::vector<LevelData> levels, LevelData finalReward);

  DateTime End() const { return Start.AddHours(DurationInHours); }
  bool Ongoing() const;
  bool Ended() const;
  int LevelsCount() const { return static_cast<int>(Levels.size()); }

  std::string Key;
  std::string Id;  // The player's progress and bought passes name the season by it.
  std::string NameKey;
  std::string DescriptionKey;
  int RequiredGameVersion = 0;  // The oldest build that may show it.
  int DurationInHours = 0;
  std::int64_t StartUnix = 0;  // Milliseconds.
  DateTime Start;              // UTC.
  std::vector<LevelData> Levels;
  // Level 0; its stars are the price of one final reward, and its free reward is what they buy.
  LevelData FinalReward;
};

}  // namespace SeasonPass
