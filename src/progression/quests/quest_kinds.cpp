/*
 * Turns events of the game into a quest's new value, and a quest's target into the text of its
 * task. The hooks keep no state: they take the current value and return the next one without a
 * cap, and Progress clamps and stores it. Some kinds add one for a report, some add the reported
 * amount through AddToAmount, and CompleteWaves and EarnMana keep the best match so far. The match
 * hooks read Game, the wave controller and the field as they stand at the call, so a match must be
 * reported before that state is cleared or replaced.
 */
#include "progression/quests/quest_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/player.h"
#include "battle/units/monster.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/player/amounts.h"
#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/number_extensions.h"
#include "progression/quests/quest_progress.h"

namespace Quests {

namespace {

using CurrencyExtensions::ToGroupedFormat;

std::string Plain(int amount) { return std::to_string(amount); }

// Gives 0 when there is no field or no player side. That is below the level that
// PlayGamesWithCardPowerups asks for, so such a match is not counted.
int HighestCardLevelOfThePlayer() {
  const Field* field = Game::GameField;
  return field && field->PlayerSide ? field->PlayerSide->MaxCardLevel : 0;
}

}  // namespace

std::string BreakRunesToFragments::GetDescription() const { return DescribeAmount(Plain(_amount)); }
int BreakRunesToFragments::OnRuneBroke(int value, int) const { return value + 1; }

std::string CastCards::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int CastCards::OnCardCasted(int value) const { return ModeMatches() ? value + 1 : value; }

std::string CollectStars::GetDescription() const { return DescribeAmount(ToGroupedFormat(amount)); }
int CollectStars::OnStarsCollected(int value, int collected) const { return AddToAmount(value, collected); }

std::string CompleteAllQuests::GetDescription() const { return Describe(); }
int CompleteAllQuests::OnQuestCompleted(int value, const ProgressList& allQuests) const {
  const bool othersComplete = std::ranges::all_of(allQuests, [this](const std::shared_ptr<Progress>& quest) {
    // The quest finds itself in the list by the address of its template and skips itself; without
    // this it would wait for its own completion. The quest that has just completed already reads
    // as complete, because Progress sets the flag before it raises the event.
    return &quest->Task() == this || quest->IsComplete();
  });
  return othersComplete ? value + 1 : value;
}

std::string CompleteWaves::GetDescription() const { return DescribeAmount(Plain(_wavesAmount)); }
int CompleteWaves::OnMatchEnded(int value, bool, bool) const {
  // The best wave, not a sum: with 12 stored, a match that ends at wave 9 leaves 12, and one that
  // ends at 15 makes it 15.
  return ModeMatches() ? std::max(value, WaveController::PublicWaveNumber()) : value;
}

std::string CraftCard::GetDescription() const { return Describe(); }
int CraftCard::OnCardCrafted(int value) const { return value + 1; }

std::string EarnGold::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int EarnGold::OnGoldEarned(int value, int earned) const { return AddToAmount(value, earned); }

std::string EarnMana::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int EarnMana::OnMatchEnded(int value, bool, bool) const {
  // Compares the match's peak with the best one stored, so peaks of 300 and then 250 leave 300.
  // Without a player the value stays as it was.
  return ModeMatches() && Game::Player ? std::max(value, Game::Player->MaxManaEarned) : value;
}

std::string KillBosses::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int KillBosses::OnBossKilled(int value) const { return ModeMatches() ? value + 1 : value; }

std::string KillUnits::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int KillUnits::OnMonsterKilled(int value, const Monster& monster) const {
  // A flag that is off lets its size test pass, so with all three off the size does not matter.
  // Flags that are on must hold together: with just _onlyBigUnits set, a monster counts if IsBig
  // is true.
  const bool sizeMatches = (!_onlySmallUnits || monster.IsSmall) && (!_onlyNormalUnits || monster.IsNormal) &&
                           (!_onlyBigUnits || monster.IsBig);
  return ModeMatches() && sizeMatches ? value + 1 : value;
}

std::string LastGameTime::GetDescription() const { return DescribeAmount(NumberExtensions::ToTimeString(_seconds)); }
int LastGameTime::OnMatchEnded(int value, bool, bool) const {
  // The fraction of a second is dropped for each match, not for the total: two matches of 95.7
  // seconds add 95 + 95 = 190.
  return ModeMatches() ? AddToAmount(value, static_cast<std::int64_t>(std::floor(Game::GameTime))) : value;
}

std::string LevelUpCards::GetDescription() const { return Describe(); }
int LevelUpCards::OnCardLevelUp(int value, const CardData&) const { return value + 1; }
int LevelUpCards::OnCardLevelUp(int value, const HeroData&) const { return value + 1; }

std::string MaxCardsFieldLevel::GetDescription() const { return Describe(); }
int MaxCardsFieldLevel::OnCardFieldLevelMaxed(int value) const { return value + 1; }

std::string MergeCards::GetDescription() const { return DescribeAmount(Plain(_amount)); }
int MergeCards::OnCardsMerged(int value) const { return ModeMatches() ? value + 1 : value; }

std::string OpenChests::GetDescription() const { return DescribeAmount(Plain(_amount)); }
int OpenChests::OnChestOpened(int value) const { return value + 1; }

std::string PlayGames::GetDescription() const { return DescribeAmount(Plain(_gamesAmount)); }
int PlayGames::OnMatchEnded(int value, bool isWin, bool hasBonus) const {
  if (!ModeMatches() || (_onlyWins && !isWin)) return value;
  return _onlyWithBonus && !hasBonus ? value : value + 1;
}

std::string PlayGamesWithCardPowerups::GetDescription() const {
  // This text has two placeholders of its own and gets no MAX_AMOUNT, unlike the kinds that go
  // through DescribeAmount.
  return Describe({{"LEVEL", Plain(_cardPowerUpLevel)}, {"GAMES_NUMBER", Plain(_gamesAmount)}});
}
int PlayGamesWithCardPowerups::OnMatchEnded(int value, bool, bool) const {
  return ModeMatches() && HighestCardLevelOfThePlayer() > kCountedAboveLevel ? value + 1 : value;
}

std::string SpendMana::GetDescription() const { return DescribeAmount(ToGroupedFormat(_amount)); }
int SpendMana::OnManaSpent(int value, int spent) const {
  // The change of mana arrives negative, so a report of -30 adds 30. It is widened to 64 bits
  // before std::abs, since the lowest int has no positive counterpart in an int.
  return ModeMatches() ? AddToAmount(value, std::abs(std::int64_t{spent})) : value;
}

std::string WatchAds::GetDescription() const { return DescribeAmount(Plain(_amount)); }
int WatchAds::OnAdWatched(int value) const { return value + 1; }

std::string WatchEqualityAds::GetDescription() const { return DescribeAmount(Plain(_amount)); }
int WatchEqualityAds::OnAdWatched(int value) const { return value + 1; }

}  // namespace Quests
