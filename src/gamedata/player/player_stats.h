#pragma once

struct StatsData;

// The player's match statistics, and for each mode whether a watched video has earned a bonus for the next match.
class PlayerStats {
 public:
  // Without a record it reads its local file.
  explicit PlayerStats(const StatsData* saved = nullptr);

  void Load(const StatsData* saved);
  void Save(bool saveToCloud) const;
  StatsData GetSaveSnapshot() const;

  void OnGameWon();
  void OnGameLost();
  // Remembers the public wave number, so that a match cut short by closing the game is still paid for.
  void OnNewPVEWave(int wave);
  void CheckUnfinishedPVE();

  void ActivatePVPBouns();
  void ActivatePVEBouns();
  void ActivateRogueLikeBouns();
  void ResetWinrate();
  void CalculateWinRate();

  int GamesWon() const { return PVPWon; }
  int GamesLost() const { return PVPLost; }
  int TotalWinRatePercent() const;

  int PVPPlayed = 0;
  int PVPWon = 0;
  int PVPLost = 0;
  float PVPWinRate = 0;  // 0 to 1.
  int PVEPlayed = 0;
  int WinStreak = 0;
  int PVEMaxWavesNumber = 0;
  int RogueLikeMaxTime = 0;  // Seconds.
  bool PVPMatchBonusActive = false;
  bool PVEMatchBonusActive = false;
  bool RogueLikeMatchBonusActive = false;

 private:
  void OnGameEnded();

  int pveWavesCompleted = 0;  // 0 while no PVE match runs.
};
