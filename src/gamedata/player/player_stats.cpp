/*
 * Turns match results into counters, a win streak, records and a win rate. Wins and losses first
 * update their own counters and then meet in OnGameEnded, which does the work common to both.
 * Those handlers change memory only, whereas wave progress, bonus activation and the win rate
 * reset save at once.
 */
#include "gamedata/player/player_stats.h"

#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "gamedata/save/stats_data.h"
#include "shell/ui_controller.h"

PlayerStats::PlayerStats(const StatsData* saved) {
  Persistence::Guard("PlayerStats", [&] { Load(saved); });
}

void PlayerStats::Load(const StatsData* saved) {
  const StatsData data = Persistence::Load("PlayerStats", saved, LocalSaveManager::StatsPath);
  PVPPlayed = data.PVPPlayed;
  PVPWon = data.PVPWon;
  PVPLost = data.PVPLost;
  PVEPlayed = data.PVEPlayed;
  WinStreak = data.WinStreak;
  PVEMaxWavesNumber = data.PVEMaxWavesNumber;
  pveWavesCompleted = data.PVEWavesCompleted;
  RogueLikeMaxTime = data.RogueLikeMaxTime;
  PVPMatchBonusActive = data.PVPMatchBonusActive;
  PVEMatchBonusActive = data.PVEMatchBonusActive;
  RogueLikeMatchBonusActive = data.RogueLikeMatchBonusActive;
  // The rate is not part of the saved record, so it has to be derived after the counts are loaded.
  CalculateWinRate();
}

void PlayerStats::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::StatsPath, saveToCloud);
}

StatsData PlayerStats::GetSaveSnapshot() const {
  return {.PVPPlayed = PVPPlayed,
          .PVPWon = PVPWon,
          .PVPLost = PVPLost,
          .PVEPlayed = PVEPlayed,
          .WinStreak = WinStreak,
          .PVEMaxWavesNumber = PVEMaxWavesNumber,
          .PVEWavesCompleted = pveWavesCompleted,
          .RogueLikeMaxTime = RogueLikeMaxTime,
          .PVPMatchBonusActive = PVPMatchBonusActive,
          .PVEMatchBonusActive = PVEMatchBonusActive,
          .RogueLikeMatchBonusActive = RogueLikeMatchBonusActive};
}

void PlayerStats::OnGameWon() {
  if (Game::GameMode == GameModeType::PVP) CountOne(PVPWon);
  CountOne(WinStreak);
  OnGameEnded();
}

void PlayerStats::OnGameLost() {
  if (Game::GameMode == GameModeType::PVP) {
    CountOne(PVPLost);
    WinStreak = 0;
  } else if (Game::GameMode == GameModeType::ROGUE_LIKE) {
    RogueLikeMatchBonusActive = false;
    // Keeps the longer time: with 120 stored, a match of 95 seconds leaves 120.
    RogueLikeMaxTime = std::max(RogueLikeMaxTime, Truncate(Game::GameTime));
  }
  OnGameEnded();
}

void PlayerStats::OnGameEnded() {
  // A match that reached its end must not be paid again as an unfinished one by
  // CheckUnfinishedPVE.
  pveWavesCompleted = 0;
  if (Game::GameMode == GameModeType::PVP) {
    CountOne(PVPPlayed);
    PVPMatchBonusActive = false;
  } else if (Game::GameMode == GameModeType::PVE) {
    CountOne(PVEPlayed);
    PVEMatchBonusActive = false;
  }
  CalculateWinRate();
  if (UIController::Instance) UIController::Instance->UpdateTheFightMenu();
}

void PlayerStats::OnNewPVEWave(int wave) {
  PVEMaxWavesNumber = std::max(PVEMaxWavesNumber, wave);
  pveWavesCompleted = wave;
  Save(true);
}

// Pays for the waves of a match that never reached OnGameEnded. The count is zeroed and saved
// after paying, so the next call returns at the first line.
void PlayerStats::CheckUnfinishedPVE() {
  if (pveWavesCompleted <= 0) return;
  PlayerData::PlusFriendshipPoints(WaveController::EarnedFriendshipPoints(pveWavesCompleted));
  pveWavesCompleted = 0;
  Save(true);
}

void PlayerStats::ActivatePVPBouns() {
  PVPMatchBonusActive = true;
  Save(true);
}

void PlayerStats::ActivatePVEBouns() {
  PVEMatchBonusActive = true;
  Save(true);
}

void PlayerStats::ActivateRogueLikeBouns() {
  RogueLikeMatchBonusActive = true;
  Save(true);
}

void PlayerStats::ResetWinrate() {
  PVPPlayed = PVPWon = PVPLost = 0;
  CalculateWinRate();
  Save(true);
}

void PlayerStats::CalculateWinRate() {
  // Taking at least 1 as divisor avoids dividing by zero before the first match; 3 wins in 4
  // matches give 0.75.
  PVPWinRate = Clamp01(static_cast<float>(PVPWon) / static_cast<float>(std::max(PVPPlayed, 1)));
}

int PlayerStats::TotalWinRatePercent() const {
  // Multiplying in 64 bits keeps large win counts from overflowing. The integer division rounds
  // down: 2 wins of 3 give 200 / 3 = 66.
  return std::min(Saturate(std::int64_t{PVPWon} * 100 / std::max(PVPPlayed, 1)), 100);
}
