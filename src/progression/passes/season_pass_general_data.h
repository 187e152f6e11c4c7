#pragma once

#include "core/record.h"

namespace SeasonPass {

// The settings that all seasons share: assets/data/season_pass.json.
struct GeneralData {
  // With what the skills add.
  int GetMoneyBoxMaxStars() const;

  void Validate() const;

  int MoneyBoxMaxStars = 0;
  int MoneyBoxStarsIncome = 0;          // Stars a refill interval.
  int MoneyBoxStarsIncomeInterval = 0;  // Seconds.
  int StarsForPVPWin = 0;
  int StarsForPVEGame = 0;
  int StarsForSoloGame = 0;
  int StarsForWatchingGameBonusesAds = 0;
  int SeasonPassLevelUpCrystalsCost = 0;  // One level bought on the season pass screen.

  RECORD(GeneralData, MoneyBoxMaxStars, MoneyBoxStarsIncome, MoneyBoxStarsIncomeInterval, StarsForPVPWin,
         StarsForPVEGame, StarsForSoloGame, StarsForWatchingGameBonusesAds, SeasonPassLevelUpCrystalsCost)
};

}  // namespace SeasonPass
