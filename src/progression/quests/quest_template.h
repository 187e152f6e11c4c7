#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/record.h"
#include "gamedata/card_type.h"
#include "gamedata/game_mode_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"

class CardData;
class HeroData;
class Monster;
namespace Crafting {
struct Rune;
}

namespace Quests {

class Progress;

// The rune that a quest pays: the `Number`th of its rarity in the crafting database, counted from 1.
struct RuneReward {
  RuneRarity Rarity = RuneRarity::USUAL;
  int Number = 1;

  RECORD(RuneReward, Rarity, Number)
};

// One kind of quest as it stands in assets/data/quests.json: what it counts, how far, and what it pays. Every hook
// takes the quest's value and gives back the new one; a kind overrides only the hooks of the events that it counts.
class Template {
 public:
  virtual ~Template() = default;

  virtual int TargetValue() const = 0;
  // The task in the player's language.
  virtual std::string GetDescription() const = 0;

  virtual int OnMatchEnded(int value, bool /*isWin*/, bool /*hasBonus*/) const { return value; }
  virtual int OnChestOpened(int value) const { return value; }
  virtual int OnAdWatched(int value) const { return value; }
  virtual int OnBossKilled(int value) const { return value; }
  virtual int OnMonsterKilled(int value, const Monster& /*monster*/) const { return value; }
  virtual int OnCardCrafted(int value) const { return value; }
  virtual int OnCardLevelUp(int value, const CardData& /*card*/) const { return value; }
  virtual int OnCardLevelUp(int value, const HeroData& /*hero*/) const { return value; }
  virtual int OnGoldEarned(int value, int /*earned*/) const { return value; }
  virtual int OnCardCasted(int value) const { return value; }
  virtual int OnCardsMerged(int value) const { return value; }
  virtual int OnCardFieldLevelMaxed(int value) const { return value; }
  // `spent` is the change of mana, so it is negative.
  virtual int OnManaSpent(int value, int /*spent*/) const { return value; }
  virtual int OnRuneBroke(int value, int /*runesBroken*/) const { return value; }
  virtual int OnStarsCollected(int value, int /*collected*/) const { return value; }
  // The daily list, or the list of one equality event.
  virtual int OnQuestCompleted(int value, const std::vector<std::shared_ptr<Progress>>& /*allQuests*/) const {
    return value;
  }

  // Null while the crafting database has no rune of that rarity.
  const Crafting::Rune* RewardRune() const;

  // An equality event stores a quest by it.
  std::string Id;
  int Stars = 0;
  int Coins = 0;
  int Crystals = 0;
  // Only says how the row shows the reward: the runes are paid whenever `RunesAmount` is above 0.
  bool RewardIsRune = false;
  RuneReward Rune;
  int RunesAmount = 0;
  bool RewardIsCard = false;
  ::CardType CardType = ::CardType::FIRE;
  int CardAmount = 0;
  // Only when `RewardIsCard` is false.
  bool RewardIsHero = false;
  ::HeroType HeroType = ::HeroType::QUEEN;
  int HeroAmount = 0;
  std::string _descriptionKey;

  RECORD(Template, Id, Stars, Coins, Crystals, RewardIsRune, Rune, RunesAmount, RewardIsCard, CardType, CardAmount,
         RewardIsHero, HeroType, HeroAmount, _descriptionKey)

 protected:
  // The translated task with the values in place of their placeholders.
  std::string Describe(std::initializer_list<std::pair<std::string_view, std::string>> values = {}) const;
  std::string DescribeAmount(const std::string& amount) const;
};

// A kind that can be limited to the matches of one mode.
class ModeFilteredTemplate : public Template {
 public:
  bool _specificGameMode = false;
  GameModeType _gameMode = GameModeType::PVP;

  DERIVED_RECORD(ModeFilteredTemplate, Template, _specificGameMode, _gameMode)

 protected:
  // False while the match being counted is of another mode than the one asked for.
  bool ModeMatches() const;
};

}  // namespace Quests
