#pragma once

// The seven ways in which a skill can change the economy. Each takes a value and gives it back changed.
namespace SkillSystem::Effects::Economic {

class IEffectCardsLevelUpCostModifier {
 public:
  virtual ~IEffectCardsLevelUpCostModifier() = default;
  virtual int GetCost(int coins) const = 0;
};

class IEffectCraftingTimeModifier {
 public:
  virtual ~IEffectCraftingTimeModifier() = default;
  virtual int GetCraftingTime(int seconds) const = 0;
};

class IEffectFriendshipPointsModifier {
 public:
  virtual ~IEffectFriendshipPointsModifier() = default;
  virtual int GetPoints(int points) const = 0;
};

class IEffectMatchCoinsRewardModifier {
 public:
  virtual ~IEffectMatchCoinsRewardModifier() = default;
  virtual int GetCoinsReward(int coins) const = 0;
};

class IEffectMoneyBoxMaxStarsModifier {
 public:
  virtual ~IEffectMoneyBoxMaxStarsModifier() = default;
  virtual int GetMoneyBoxMaxStars(int stars) const = 0;
};

class IEffectNewCardsChestDropChanceModifier {
 public:
  virtual ~IEffectNewCardsChestDropChanceModifier() = default;
  // A chance from 0 to 1.
  virtual float GetChance(float chance) const = 0;
};

class IEffectPveAndSoloGamesModifier {
 public:
  virtual ~IEffectPveAndSoloGamesModifier() = default;
  virtual int GetGamesCount(int count) const = 0;
};

}  // namespace SkillSystem::Effects::Economic
