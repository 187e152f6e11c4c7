#pragma once

#include "core/record.h"

namespace SeasonPass {

// The settings that all seasons share: assets/data/season_pass.json.
struct GeneralData {
  // With what the skills add.
  int GetMoneyBoxMaxStars() const;

  int MoneyBoxMaxStars = 0;
  int MoneyBoxStarsIncome = 0;
  int StarsForPVPWin = 0;
  int StarsForPVEGame = 0;
  int StarsForSoloGame = 0;
  int StarsForWatchingGameBonusesAds = 0;

  RECORD(GeneralData, MoneyBoxMaxStars, MoneyBoxStarsIncome, StarsForPVPWin, StarsForPVEGame, StarsForSoloGame,
         StarsForWatchingGameBonusesAds)
};

}  // namespace SeasonPass
