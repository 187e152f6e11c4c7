/*
 * Declares what each kind of quest counts and how far it has to go. The objects hold settings, not
 * progress: the hooks are const, take a quest's current value and return the new one, which
 * Progress clamps to TargetValue(), stores and checks for completion. A kind overrides the hooks
 * of its own events and inherits the rest, which return the value unchanged. Kinds built on
 * ModeFilteredTemplate can be tied to one game mode; those built directly on Template make no mode
 * check of their own.
 */
#pragma once

#include "progression/quests/quest_template.h"

// The twenty kinds of quest. Each counts one sort of event; the amount field is its target.
namespace Quests {

// One for each destroy action, however many runes it breaks.
class BreakRunesToFragments final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnRuneBroke(int value, int runesBroken) const override;

  int _amount = 1;
  DERIVED_RECORD(BreakRunesToFragments, Template, _amount)
};

// One for each reported cast, whatever the card. With a mode set, casts in other modes leave the
// value alone.
class CastCards final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnCardCasted(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(CastCards, ModeFilteredTemplate, _amount)
};

// Adds the number of stars in the report, not one per report: 10 counted and 3 more collected make
// 13.
class CollectStars final : public Template {
 public:
  int TargetValue() const override { return amount; }
  std::string GetDescription() const override;
  int OnStarsCollected(int value, int collected) const override;

  int amount = 1;
  DERIVED_RECORD(CollectStars, Template, amount)
};

// Done once every other quest of its list is.
class CompleteAllQuests final : public Template {
 public:
  // Either done or not, so the value goes from 0 to 1 and the bar has no steps between.
  int TargetValue() const override { return 1; }
  std::string GetDescription() const override;
  // The list holds this quest too; the check leaves it out.
  int OnQuestCompleted(int value, const std::vector<std::shared_ptr<Progress>>& allQuests) const override;

  DERIVED_RECORD(CompleteAllQuests, Template)
};

// Reach that wave in one match.
class CompleteWaves final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _wavesAmount; }
  std::string GetDescription() const override;
  int OnMatchEnded(int value, bool isWin, bool hasBonus) const override;

  // A wave number to reach, not a total: with a target of 20, two matches that end at wave 10
  // leave the quest at 10.
  int _wavesAmount = 1;
  DERIVED_RECORD(CompleteWaves, ModeFilteredTemplate, _wavesAmount)
};

// One for each reported craft, whatever the card. The description is filled without values, so the
// target is not passed to the text.
class CraftCard final : public Template {
 public:
  int TargetValue() const override { return amount; }
  std::string GetDescription() const override;
  int OnCardCrafted(int value) const override;

  int amount = 1;
  DERIVED_RECORD(CraftCard, Template, amount)
};

// Sums the gold of the reports, so one large gain and several small ones of the same total bring
// the quest equally far.
class EarnGold final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnGoldEarned(int value, int earned) const override;

  int _amount = 1;
  DERIVED_RECORD(EarnGold, Template, _amount)
};

// Hold that much mana at once in one match.
class EarnMana final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnMatchEnded(int value, bool isWin, bool hasBonus) const override;

  // A peak to reach: the bar shows the best match so far, and mana from separate matches is not
  // added together.
  int _amount = 1;
  DERIVED_RECORD(EarnMana, ModeFilteredTemplate, _amount)
};

// Driven by OnBossKilled alone. KillUnits has a different hook, OnMonsterKilled, so one report
// cannot move both kinds.
class KillBosses final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnBossKilled(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(KillBosses, ModeFilteredTemplate, _amount)
};

// Ordinary monsters, of the sizes that are asked for; bosses never count.
class KillUnits final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnMonsterKilled(int value, const Monster& monster) const override;

  // With none of the three set, a monster of whatever size counts. Each one that is set narrows
  // the choice further, because they are joined by "and".
  bool _onlySmallUnits = false;
  bool _onlyNormalUnits = false;
  bool _onlyBigUnits = false;
  int _amount = 1;
  DERIVED_RECORD(KillUnits, ModeFilteredTemplate, _onlySmallUnits, _onlyNormalUnits, _onlyBigUnits, _amount)
};

// Seconds of match time, added up over the matches.
class LastGameTime final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _seconds; }
  std::string GetDescription() const override;
  int OnMatchEnded(int value, bool isWin, bool hasBonus) const override;

  // The target in whole seconds: 600 asks for ten minutes in all, which may be spread over several
  // matches.
  int _seconds = 1;
  DERIVED_RECORD(LastGameTime, ModeFilteredTemplate, _seconds)
};

// Card and hero upgrades alike.
class LevelUpCards final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  // Progress calls the card and hero overloads separately. Without either override the base
  // version would run, and that sort of upgrade would go uncounted.
  int OnCardLevelUp(int value, const CardData& card) const override;
  int OnCardLevelUp(int value, const HeroData& hero) const override;

  int _amount = 1;
  DERIVED_RECORD(LevelUpCards, Template, _amount)
};

// Merges that leave a card at the highest field level.
class MaxCardsFieldLevel final : public Template {
 public:
  int TargetValue() const override { return amount; }
  std::string GetDescription() const override;
  int OnCardFieldLevelMaxed(int value) const override;

  int amount = 1;
  DERIVED_RECORD(MaxCardsFieldLevel, Template, amount)
};

// One for each reported merge in a match of the right mode. The level of the merged card plays no
// part here; MaxCardsFieldLevel counts by that.
class MergeCards final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnCardsMerged(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(MergeCards, ModeFilteredTemplate, _amount)
};

// The hook carries no number, so one call is one chest, and several chests opened together take
// one call each.
class OpenChests final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnChestOpened(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(OpenChests, Template, _amount)
};

// Counts finished matches. Both flags may be set together, and then a match must be won and also
// have the bonus; with neither set, a lost match counts as well.
class PlayGames final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _gamesAmount; }
  std::string GetDescription() const override;
  int OnMatchEnded(int value, bool isWin, bool hasBonus) const override;

  int _gamesAmount = 1;
  bool _onlyWins = false;
  // Only matches played with the video bonus.
  bool _onlyWithBonus = false;
  DERIVED_RECORD(PlayGames, ModeFilteredTemplate, _gamesAmount, _onlyWins, _onlyWithBonus)
};

// Matches in which a card reached field level 5 or 6.
class PlayGamesWithCardPowerups final : public ModeFilteredTemplate {
 public:
  // The bound is exclusive: a best card of level 4 does not count, one of level 5 does. Setting
  // _cardPowerUpLevel in the data changes the number in the text but not this check, so the two
  // have to be kept in step.
  static constexpr int kCountedAboveLevel = 4;

  int TargetValue() const override { return _gamesAmount; }
  std::string GetDescription() const override;
  int OnMatchEnded(int value, bool isWin, bool hasBonus) const override;

  int _gamesAmount = 1;
  // Only for the text.
  int _cardPowerUpLevel = kCountedAboveLevel + 1;
  DERIVED_RECORD(PlayGamesWithCardPowerups, ModeFilteredTemplate, _gamesAmount, _cardPowerUpLevel)
};

// Adds up the mana spent over the matches. Reports come as negative changes, and their size is
// what counts.
class SpendMana final : public ModeFilteredTemplate {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnManaSpent(int value, int spent) const override;

  int _amount = 1;
  DERIVED_RECORD(SpendMana, ModeFilteredTemplate, _amount)
};

// One for each reported video, with no regard to what the video was for.
class WatchAds final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  int OnAdWatched(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(WatchAds, Template, _amount)
};

// The videos for extra games of an equality event.
class WatchEqualityAds final : public Template {
 public:
  int TargetValue() const override { return _amount; }
  std::string GetDescription() const override;
  // The same hook as that of WatchAds, and nothing in it tells one video from another. Which
  // quests hear of a video is up to the caller.
  int OnAdWatched(int value) const override;

  int _amount = 1;
  DERIVED_RECORD(WatchEqualityAds, Template, _amount)
};

}  // namespace Quests
