/*
 * Keeps the rating and derives the rank from it through the ascending table of thresholds. Match
 * results go through AddPoints, which updates the highest rating and the level, saves, and
 * refreshes the menu. The level itself is not stored but worked out again after each load and each
 * change.
 */
#include "progression/rank/player_rank.h"

#include "battle/game.h"
#include "battle/player.h"
#include "core/log.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/rank/rank_data.h"
#include "shell/ui_controller.h"

namespace {

// Returns the loss as the settings give it; OnGameLost turns the sign. A level 5 player beaten by
// a level 8 one gets the value for a higher rank.
int PointsForLose(int ownLevel, int opponentLevel) {
  const PlayerDataValues& values = PlayerData::InitDataValues;
  if (ownLevel < opponentLevel) return values.PointsForLoseToHigherRank();
  if (opponentLevel < ownLevel) return values.PointsForLoseToLowerRank();
  return values.BasePointsForLose();
}

}  // namespace

// Level 0 is read as 1 and gives 0 points; level 25 is read as 20 and gives 100000.
int PlayerRank::GetLevelPoints(int level) { return pointsToUpgrade[std::clamp(level, 1, MaxLevel) - 1]; }

int PlayerRank::GetLevelForCurrentPoints(int points) {
  // Counts the thresholds not above the points: 600 passes 0, 200 and 500, so the level is 3, and
  // exactly 500 gives 3 too.
  return static_cast<int>(std::ranges::upper_bound(pointsToUpgrade, points) - pointsToUpgrade.begin());
}

std::optional<int> PlayerRank::GetLevelForPoints(int points) {
  if (!std::ranges::binary_search(pointsToUpgrade, points)) return std::nullopt;
  return GetLevelForCurrentPoints(points);
}

PlayerRank::PlayerRank(const RankData* saved) {
  Persistence::Guard("PlayerRank", [&] { Load(saved); });
}

void PlayerRank::Load(const RankData* saved) {
  const RankData data = Persistence::Load("PlayerRank", saved, LocalSaveManager::RankPath);
  const PlayerDataValues& values = PlayerData::InitDataValues;
  // A negative saved number or the override setting brings in the starting rating, raised to 0 if
  // it is negative.
  Points = data.PlayerPoints < 0 || values.OverrideSavedData ? std::max(values.Rating, 0) : data.PlayerPoints;
  MaxEarnedPoints = data.PlayerMaxEarnedPoints < 0 ? Points : data.PlayerMaxEarnedPoints;
  UpdateLevel();
}

void PlayerRank::Save(bool toCloud) const { Persistence::Save(GetSaveSnapshot(), LocalSaveManager::RankPath, toCloud); }

RankData PlayerRank::GetSaveSnapshot() const {
  Log::Info("[PlayerRank_GetSaveSnapshot] GetSnapshot. Points: {0}. Max: {1}. ", Points, MaxEarnedPoints);
  return {.PlayerPoints = Points, .PlayerMaxEarnedPoints = MaxEarnedPoints};
}

void PlayerRank::AddPoints(int value) {
  Log::Info("[PlayerRank_AddPoints] Points before: {0}. PlusValue: {1}", Points, value);
  Points = AddToAmount(Points, value);
  MaxEarnedPoints = std::max(MaxEarnedPoints, Points);
  UpdateLevel();
  Save(true);
  if (UIController::Instance) UIController::Instance->UpdateTopMenu();
}

void PlayerRank::OnGameWon(int bonusPercent) {
  // Wins count in every mode but PVE, whereas OnGameLost takes points in PVP alone.
  if (Game::GameMode == GameModeType::PVE) return;
  const PlayerDataValues& values = PlayerData::InitDataValues;
  const int forStreak =
      WinStreakBonus(PlayerData::Stats->WinStreak, values.WinStreakBonusPoints, values.MaxBonusPoints);
  MatchReward& reward = PlayerData::LastMatchReward;
  // The percentage applies to the base points and not to the streak: 10 percent on a base of 30
  // adds 3.
  reward.SetRating(values.BasePointsForWin, forStreak, PercentOf(bonusPercent, values.BasePointsForWin));
  AddPoints(reward.TotalRating());
  PlayerData::VIPPass->UpdateItemsState(true);
}

void PlayerRank::OnGameLost() {
  if (Game::GameMode != GameModeType::PVP) return;
  // The own level is read before AddPoints, which may lower it.
  const int change = -PointsForLose(PublicLevel(), Game::Enemy->PublicRankLevel());
  PlayerData::LastMatchReward.SetRating(change, 0, 0);
  AddPoints(change);
  PlayerData::VIPPass->UpdateItemsState(true);
  if (UIController::Instance) UIController::Instance->OnRatingChanged();
}

int PlayerRank::NextPoints() const { return IsMaxLevel() ? Points : GetLevelPoints(PublicLevel() + 1); }

float PlayerRank::ShareOfLevel() const {
  // Returns early because at exactly 100000 points the division below would be 0 by 0. Otherwise
  // 600 points give (600 - 500) / (800 - 500), a third.
  if (IsMaxLevel()) return 1;
  const int threshold = GetLevelPoints(PublicLevel());
  return static_cast<float>(Points - threshold) / static_cast<float>(NextPoints() - threshold);
}

Picture PlayerRank::RankLogo() const { return PlayerData::RankLogos[currentLevel]; }

// Stored from 0, as an index into RankLogos: 600 points are level 3 and kept as 2. Points must not
// be negative, or the index would be -1.
void PlayerRank::UpdateLevel() { currentLevel = GetLevelForCurrentPoints(Points) - 1; }
