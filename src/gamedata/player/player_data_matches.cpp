// How `PlayerData` pays for a finished match.

#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/player_crafting.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "progression/rank/player_rank.h"

namespace {

using SkillSystem::SkillsDatabase;
using SkillSystem::Effects::Economic::IEffectFriendshipPointsModifier;
using SkillSystem::Effects::Economic::IEffectMatchCoinsRewardModifier;

// Passes an amount of coins through the skills; callers apply it to each part of the reward
// separately, before the parts are summed.
int CoinsWithSkills(int coins) {
  return SkillsDatabase::Modify(&IEffectMatchCoinsRewardModifier::GetCoinsReward, coins);
}

bool IsAdBonusActive() {
  switch (Game::GameMode) {
    case GameModeType::PVP: return PlayerData::Stats->PVPMatchBonusActive;
    case GameModeType::PVE: return PlayerData::Stats->PVEMatchBonusActive;
    case GameModeType::ROGUE_LIKE: return PlayerData::Stats->RogueLikeMatchBonusActive;
    // This mode has no bonus. Listing it instead of using a default lets a compiler warn when a
    // new mode is left out.
    case GameModeType::EQUALITY: break;
  }
  return false;
}

// Both flags are passed whichever mode was played. The callers run this before Stats handles the
// result, so the quests see the flags as they stood when the match ended.
void ReportToQuests(bool isWin) {
  const PlayerStats& stats = *PlayerData::Stats;
  PlayerData::Quests->OnMatchEnded(isWin, stats.PVPMatchBonusActive, stats.PVEMatchBonusActive);
}

// A match's own stars come out of the moneybox, and only as far as it holds them; those of the bonus come on top.
void NoteStars(int starsOfTheMode) {
  MatchReward& reward = PlayerData::LastMatchReward;
  const int inMoneybox = PlayerData::SeasonPass->GetAvailableStarsInMoneybox();
  // With 10 stars for the mode and 4 in the moneybox the base is 4; a negative moneybox counts as
  // 0. BonusActive must already be set, or the bonus stars are lost.
  reward.SetStars(std::max(std::min(starsOfTheMode, inMoneybox), 0),
                  reward.BonusActive ? PlayerData::SeasonPassData->StarsForWatchingGameBonusesAds : 0);
}

void PayStars() {
  PlayerData::SeasonPass->PlusStars(PlayerData::LastMatchReward.BaseStars, true);
  PlayerData::SeasonPass->PlusStars(PlayerData::LastMatchReward.BonusStars, false);
}

void PayCoins() { PlayerData::PlusCoins(PlayerData::LastMatchReward.TotalCoins, std::nullopt, true); }

void NoteCoinsOfAWin() {
  const PlayerDataValues& values = PlayerData::InitDataValues;
  MatchReward& reward = PlayerData::LastMatchReward;
  const int winStreak = Game::GameMode == GameModeType::PVP ? PlayerData::Stats->WinStreak : 0;
  const int base = CoinsWithSkills(values.BaseCoinsForWin);
  // A streak of 4 at 10 coins a win is 30, cut to 25 if that is the maximum. The skills come after
  // the cut, so the result may exceed the maximum.
  const int forStreak = CoinsWithSkills(WinStreakBonus(winStreak, values.WinStreakBonusCoins, values.MaxBonusCoins));
  // The skills count twice in the bonus: in the base that it is a share of, and once more.
  const int bonus = CoinsWithSkills(PercentOf(reward.BonusActive ? values.PVPCoinsBonusPercent : 0, base));
  // If the skills add 20 percent, a base of 100 becomes 120; a 50 percent bonus is then 60, which
  // the skills raise to 72.
  reward.SetCoins(base, forStreak, bonus);
}

}  // namespace

void PlayerData::OnGameWon() {
  const bool isPvp = Game::GameMode == GameModeType::PVP;
  LastMatchReward = {};
  // Set before NoteStars, the rank and the coins, which read it from the record. A win outside PVP
  // gets no bonus.
  LastMatchReward.SetBonus(isPvp && IsAdBonusActive());
  NoteStars(SeasonPassData->StarsForPVPWin);

  _rateAppData.MatchWon();
  ReportToQuests(true);
  Stats->OnGameWon();
  Rank->OnGameWon(LastMatchReward.BonusActive ? InitDataValues.PVPRatingPointsBonusPercent : 0);
  Frequencies->OnGameWon();

  // Worked out after Stats has handled the win, because the streak is read from there.
  NoteCoinsOfAWin();
  PayCoins();
  PayStars();
  ScheduleSave();
  if (isPvp) EventsController::OnPVPMatchEnded();
}

// Clears the last reward, notes what the end screen needs, informs the trackers, then pays by
// mode. Only PVE and ROGUE_LIKE go on to a handler that notes and pays stars. The events come
// last, when the reward record is complete.
void PlayerData::OnGameLost() {
  const GameModeType mode = Game::GameMode;
  LastMatchReward = {};
  LastMatchReward.SetTime(Game::GameTime);
  LastMatchReward.SetSuspicionsCount(Game::SuspicionCount);
  LastMatchReward.SetBonus(IsAdBonusActive());

  if (mode == GameModeType::EQUALITY) {
    Equality->OnMatchEnded(false);
  } else {
    ReportToQuests(false);
    Stats->OnGameLost();
    Rank->OnGameLost();
    Frequencies->OnGameLost();
  }
  if (mode == GameModeType::PVE) OnPVEGameLost();
  if (mode == GameModeType::ROGUE_LIKE) OnRogueLikeGameLost();
  ScheduleSave();

  switch (mode) {
    case GameModeType::PVP: return EventsController::OnPVPMatchEnded();
    case GameModeType::ROGUE_LIKE: return EventsController::OnRogueLikeMatchEnded();
    case GameModeType::EQUALITY: return EventsController::OnEqualityMatchEnded();
    case GameModeType::PVE: break;  // Its scores are posted wave by wave.
  }
}

void PlayerData::OnPVEGameLost() {
  NoteStars(SeasonPassData->StarsForPVEGame);
  int points = WaveController::EarnedFriendshipPoints(WaveController::PublicWaveNumber());
  if (LastMatchReward.BonusActive) {
    // The bonus joins the points before the skills do, so the skills work on both: 40 points with
    // 50 percent become 60 first.
    points = AddToAmount(points, PercentOf(InitDataValues.PVEFriendlyPointsBonusPercent, points));
  }
  // With no points earned the skills are not asked, so they cannot create points out of nothing.
  if (points > 0) {
    points = SkillsDatabase::Modify(&IEffectFriendshipPointsModifier::GetPoints, points);
    PlusFriendshipPoints(points);
    LastMatchReward.SetFriendshipPoints(points);
  }
  PayStars();
}

void PlayerData::OnRogueLikeGameLost() {
  NoteStars(SeasonPassData->StarsForSoloGame);
  const auto [base, bonus] = Game::GetEarnedGoldInRL(Game::GameTime, LastMatchReward.BonusActive, true);
  // Base and bonus go through the skills once each, unlike a win's bonus, and there is no streak
  // part.
  LastMatchReward.SetCoins(CoinsWithSkills(base), 0, CoinsWithSkills(bonus));
  LastMatchReward.SetRunes(::Crafting::Controller::GetMatchReward(false, false));
  // The runes are taken from the record just filled, so what is shown and what is added agree.
  Crafting->AddRunesToCollection(LastMatchReward.Runes, false);
  PayCoins();
  PayStars();
}
